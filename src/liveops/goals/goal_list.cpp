#include "liveops/goals/goal_list.h"

#include <algorithm>

#include "engine/time/delay.h"
#include "shell/rows_in_sight.h"

namespace {
constexpr float rowStep = 400;  // a row and the gap under it
constexpr float rowGap = 20;
constexpr size_t rowsPerFrame = 1;
}  // namespace

GoalList::GoalList(engine::Behaviour* owner, const char* scroll, const char* content,
                   const char* rowTemplateName)
    : scrollRect(owner, scroll),
      contentColumn(owner, content),
      rowTemplate(owner, rowTemplateName),
      owner(owner) {}

size_t GoalList::OpeningRow(const std::vector<GoalEntry>& entries, bool fromLast) {
    if (entries.empty()) return 0;
    const size_t n = entries.size();
    auto at = [&](size_t k) -> const GoalRowView& { return entries[fromLast ? n - 1 - k : k].view; };
    auto position = [&](size_t k) { return fromLast ? n - 1 - k : k; };
    for (size_t k = 0; k < n; ++k)
        if (at(k).Complete() && !at(k).claimed) return position(k);
    for (size_t k = 0; k < n; ++k)
        if (!at(k).Complete()) return position(k);
    return position(n - 1);
}

float GoalList::Fill(const std::vector<GoalEntry>& shown) {
    for (engine::Node& row : rows)
        if (row) row.Destroy();
    nextRow.reset();
    inSightLeft = 0;
    entries = shown;
    rows.assign(entries.size(), engine::Node());
    pending.clear();
    // The list is as tall as its rows will be before they are all made, so that its place holds.
    const float content = entries.empty() ? 0 : rowStep * float(entries.size()) - rowGap;
    contentColumn.Set("height", content);
    // Scrolled so that the opening row sits near the top of the view.
    const float view = scrollRect.size().y();
    const float spare = content - view;
    const float offset = rowStep * float(OpeningRow(entries, openFromLast)) - rowStep * 0.25f;
    const float opening = spare > 0 ? 1 - std::clamp(offset / spare, 0.0f, 1.0f) : 1;
    place ? place(opening) : scrollRect.SetNormalizedPosition(opening);
    if (entries.empty()) return opening;
    const RowsInSight shownRows =
        InSight(spare > 0 ? (1 - opening) * spare : 0, view, rowStep, entries.size());
    pending = OutOfSight(shownRows, entries.size());
    if (!madeOverFrames) {
        for (size_t i = shownRows.first; i <= shownRows.last; ++i) MakeRow(i);
        return opening;
    }
    // The rows in sight go to the back, to be made next, the first of them at the very back.
    for (size_t i = shownRows.last + 1; i-- > shownRows.first;) pending.push_back(i);
    inSightLeft = shownRows.last - shownRows.first + 1;
    return opening;
}

void GoalList::MakeMore() {
    if (madeOverFrames) return MakeRowOverFrames();
    for (size_t made = 0; made < rowsPerFrame && !pending.empty(); ++made) {
        const size_t next = pending.back();
        pending.pop_back();
        MakeRow(next);
    }
}

void GoalList::MakeRowOverFrames() {
    if (pending.empty() || !engine::MadeOverFrames(nextRow, rowTemplate, contentColumn.node())) return;
    const size_t next = pending.back();
    pending.pop_back();
    ShowRow(next, engine::TakeOrInstantiate(nextRow, rowTemplate, contentColumn.node()));
    if (inSightLeft > 0) --inSightLeft;
}

void GoalList::MakeRow(size_t index) {
    ShowRow(index, rowTemplate.Instantiate(contentColumn.node()));
}

void GoalList::ShowRow(size_t index, const engine::Node& node) {
    const GoalEntry& entry = entries[index];
    engine::Widget(node).Set("y", rowStep * float(index));
    node.Get<GoalRow>()->Show(entry.view, entry.claim, entry.playAd);
    // The swipe may refill the list, and so destroy its row: it is handled on the next frame.
    engine::Listeners("swiped(int)")
        .Add(
            node.get(),
            [this](const QVariant& direction) {
                engine::Delay(0,
                              [this, d = direction.toInt()] {
                                  if (onSwipe) onSwipe(d);
                              },
                              {.owner = owner->watch()});
            },
            owner->watch());
    rows[index] = node;
    if (onRowMade) onRowMade(node);
}
