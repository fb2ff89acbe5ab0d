#pragma once
// The warriors sold in the shop, bought through the platform's store. A purchase the store confirmed but
// the game never granted (it stopped in between) is granted when the warrior choice next opens.
#include <QString>
#include <functional>

#include "core/shared_enums.h"

namespace warrior_store {

// Starts the purchase of the warrior's shop item; `granted` runs once the store confirms it and the
// warrior is the player's. A purchase that fails or is cancelled grants nothing.
void Buy(WarriorType type, std::function<void()> granted);
// Grants every confirmed purchase not yet granted; true when one was.
bool GrantUnfinished();
// The record of a bought warrior: unlocked, rest-free for its first wins, its free skins owned and selected.
void Grant(WarriorType type);
inline constexpr int buySleepWins = 2;

}  // namespace warrior_store
