#pragma once
// The purchase of one booster bundle with coins, as the booster purchase popup makes it: the wallet checks
// the price again and debits it and credits the bundle at once, before any icon flies.
#include <QString>

#include "core/shared_enums.h"
#include "liveops/rewards_so.h"

// "Dice Re-roll", "Vuvuvav's Gift", "Battle Re-wind", "Gold Coin".
QString BoosterTitle(RewardName kind);
// Buys one bundle of the kind; any kind other than the three boosters buys nothing.
void BuyBooster(const RewardsSO& kind);
