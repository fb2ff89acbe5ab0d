/*
 * Holds the wanted popups as a list of templates and a list of copies, all made under one parent.
 * Update, run each frame, compares the two and starts the first missing copy; Take hands a copy
 * out and so leaves a gap that a later idle Update fills. A change of parent empties the copies,
 * since they belong to the old one.
 */
#include "shell/popups_ahead.h"

#include <algorithm>

#include "engine/data/log.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/made_ahead.h"
#include "shell/screen_holder.h"

struct PopupsAhead::Copy {
    Copy(const ScreenTemplate& entry, const engine::Node& parent)
        : popup(entry.screenName), made(entry.templateName, parent) {}
    ScreenNames popup;
    engine::MadeCopy made;
};

PopupsAhead::PopupsAhead() = default;
PopupsAhead::~PopupsAhead() = default;

void PopupsAhead::Keep(const std::vector<ScreenTemplate>& popups) {
    kept = popups;
    std::erase_if(copies, [this](const auto& copy) {
        return std::ranges::none_of(
            kept, [&](const ScreenTemplate& entry) { return entry.screenName == copy->popup; });
    });
}

void PopupsAhead::Drop() {
    copies.clear();
    under = {};
}

PopupsAhead::Copy* PopupsAhead::Find(ScreenNames popup) const {
    const auto found =
        std::ranges::find_if(copies, [popup](const auto& copy) { return copy->popup == popup; });
    return found == copies.end() ? nullptr : found->get();
}

bool PopupsAhead::Ready(ScreenNames popup) const {
    Copy* copy = Find(popup);
    return copy && copy->made.ready();
}

void PopupsAhead::Update(const engine::Node& parent, Menus menus) {
    // Dropping also clears the remembered parent, so an idle frame with a new parent can start
    // again at once.
    if (menus == Menus::Away || !parent || (under && under != parent)) Drop();
    if (menus != Menus::Idle || !parent) return;
    // One copy at a time, so that a frame spends no more on them than one making's budget.
    if (std::ranges::any_of(copies, [](const auto& copy) { return !copy->made.ready(); })) return;
    // The search follows the order of the kept list, so earlier entries are made first.
    const auto missing =
        std::ranges::find_if(kept, [this](const ScreenTemplate& entry) { return !Find(entry.screenName); });
    if (missing == kept.end()) return;
    under = parent;
    try {
        copies.push_back(std::make_unique<Copy>(*missing, parent));
    } catch (const engine::BindError& e) {
        // A template that does not load is made afresh, and fails so, when it is asked for.
        DebugLogger::LogWarning(e.what());
        // Taking the entry off the list stops the same failing template from being tried every
        // frame, and lets the entries after it have their turn.
        kept.erase(missing);
    }
}

engine::Node PopupsAhead::Take(ScreenNames popup, const engine::Node& parent) {
    if (!parent || parent != under) return {};
    const auto found =
        std::ranges::find_if(copies, [popup](const auto& copy) { return copy->popup == popup; });
    if (found == copies.end()) return {};
    // The copy leaves the list before it is finished, so the list holds no emptied pointer for
    // Find to follow, even when Take throws.
    const std::unique_ptr<Copy> copy = std::move(*found);
    copies.erase(found);
    return copy->made.Take();
}
