/*
 * Picks an arena's look by a chain of tests in which the first match wins, and names it for the
 * marker.
 */
#include "menus/map/arena_looks.h"

ArenaLookResult LookOf(const ArenaLookFacts& facts) {
    if (!facts.isUnlocked) return {};
    if (!facts.playedOnce) return {ArenaLook::New, 0, true};
    const int levels = int(facts.bonusLevels.size());
    // Also guards the index below: with 10 levels, 3 wins reads entry 3 and shows level 4, while
    // 10 wins stops here, even if the arena is asleep.
    if (facts.wins >= levels) return {ArenaLook::Finished, 0, false};
    // A Collision2P arena hides the counter until its first win.
    const bool counter = facts.wins > 0 || !facts.twoPlayerCollision;
    if (!facts.isAvailable) return {ArenaLook::Asleep, 0, counter};
    if (facts.bonusLevels[size_t(facts.wins)]) return {ArenaLook::Bonus, 0, counter};
    return {ArenaLook::NextLevel, facts.wins + 1, counter};
}

const char* LookName(ArenaLook look) {
    switch (look) {
        case ArenaLook::Locked: return "locked";
        case ArenaLook::New: return "new";
        case ArenaLook::NextLevel: return "next";
        case ArenaLook::Bonus: return "bonus";
        case ArenaLook::Asleep: return "asleep";
        case ArenaLook::Finished: return "finished";
    }
    return "locked";
}
