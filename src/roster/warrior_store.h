#pragma once
// The warriors sold in the shop. Their items join the shop's catalogue and are bought through the shop, which
// finishes each confirmed transaction once. A purchase the store confirmed but the game never granted (it
// stopped in between) is granted when the warrior choice next opens.
#include <QString>
#include <functional>
#include <vector>

#include "core/shared_enums.h"
#include "platform/services/purchases.h"

namespace warrior_store {

// The shop items of the warriors sold for money.
std::vector<platform::Product> Items();
// Hands the warriors' items to the shop, which sells them beside its bundles.
void OfferInShop();
// The shop's price text of the warrior's item, else the roster's.
QString PriceText(WarriorType type);
// Starts the purchase of the warrior's shop item; `granted` runs once the store confirms it and the
// warrior is the player's. A purchase that fails or is cancelled grants nothing and runs `failed`. False
// when no purchase could start (no shop, or one already running).
bool Buy(WarriorType type, std::function<void()> granted, std::function<void()> failed = {});
// Grants every confirmed purchase not yet granted; true when one was.
bool GrantUnfinished();
// The record of a bought warrior: unlocked, rest-free for its first wins, its free skins owned and selected.
void Grant(WarriorType type);
inline constexpr int buySleepWins = 2;

}  // namespace warrior_store
