/*
 * Keeps one maker and at most one card object per kind, building the object on first request and
 * sharing it from then on.
 */
#include "powers/power_directory.h"

#include <map>

#include "core/sprite_directory.h"
#include "powers/card_faces.h"
#include "powers/power_base.h"

namespace {

struct Entry {
    PowerDirectory::Maker make;
    std::shared_ptr<PowerBase> made;
};

// A local static exists from its first use, so registrations from other files work in whatever
// order static initialisation runs.
std::map<PowerType, Entry>& Entries() {
    static std::map<PowerType, Entry> entries;
    return entries;
}

// Every sprite directory takes its card definitions from here.
[[maybe_unused]] const bool factoryInstalled = [] {
    CommonSpriteDirectiory::SetPowerFactory([](PowerType type) { return PowerDirectory::Shared(type); });
    return true;
}();

}  // namespace

bool PowerDirectory::Register(PowerType type, Maker make) {
    Entries()[type].make = std::move(make);
    return true;
}

std::shared_ptr<PowerBase> PowerDirectory::Shared(PowerType type) {
    const auto found = Entries().find(type);
    if (found == Entries().end()) return nullptr;
    Entry& entry = found->second;
    // The kind is set before the face is applied, as ApplyCardFace receives nothing but the
    // object.
    if (!entry.made) {
        entry.made = entry.make();
        entry.made->powerType = type;
        ApplyCardFace(*entry.made);
    }
    return entry.made;
}

// Builds definitions not yet asked for, so even ForgetMatch can create cards. The map's ordering
// gives the order of kinds.
std::vector<PowerBase*> PowerDirectory::All() {
    std::vector<PowerBase*> all;
    for (const auto& [type, entry] : Entries())
        if (PowerBase* power = Find(type)) all.push_back(power);
    return all;
}

void PowerDirectory::ForgetMatch() {
    for (PowerBase* power : All()) power->ForgetMatch();
}
