#pragma once
// How an arena is drawn on the map, from its state and the marks of its level table.
#include <vector>

enum class ArenaLook { Locked, New, NextLevel, Bonus, Asleep, Finished };

struct ArenaLookFacts {
    bool isUnlocked = false, isAvailable = false;
    bool playedOnce = false;          // a match won or lost there
    int wins = 0;                     // the arena's won matches: the next level is wins + 1
    std::vector<bool> bonusLevels;    // per level of its table
    bool twoPlayerCollision = false;  // its layout is Collision2P
};
struct ArenaLookResult {
    ArenaLook look = ArenaLook::Locked;
    int nextLevel = 0;          // shown on the counter in the next-level look
    bool counterShown = false;  // the counter's background
};
ArenaLookResult LookOf(const ArenaLookFacts& facts);
const char* LookName(ArenaLook look);
