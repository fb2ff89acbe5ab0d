#pragma once
// What the menus leave behind on the way to an arena's own match: the arena's mode and layout, the player's
// warrior, the rivals the board seats and the level at difficulty 1.
#include "core/shared_enums.h"

// A bonus level's first rival shares the player's warrior.
void ChooseArenaMatch(Battlefield arena, WarriorType player, bool bonus = false);
