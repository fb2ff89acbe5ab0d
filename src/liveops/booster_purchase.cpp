/*
 * Gives each reward kind its shown title and turns the purchase of one bundle into the matching
 * call on the wallet, which prices and books it.
 */
#include "liveops/booster_purchase.h"

#include "liveops/booster_manager.h"

QString BoosterTitle(RewardName kind) {
    switch (kind) {
        case RewardName::REROLL: return QStringLiteral("Dice Re-roll");
        case RewardName::RECARD: return QStringLiteral("Vuvuvav's Gift");
        case RewardName::REWIND: return QStringLiteral("Battle Re-wind");
        case RewardName::COINS: return QStringLiteral("Gold Coin");
        default: return {};
    }
}

void BuyBooster(const RewardsSO& kind) {
    auto* wallet = BoosterManager::instance();
    if (!wallet) return;
    const int bundle = kind.bundleSize;
    // The wallet's arguments run re-roll, re-card, re-wind; the bundle size goes into the kind's
    // own place and the others stay zero.
    switch (kind.rewardName) {
        case RewardName::REWIND: wallet->ConvertCoinsToBooster(0, 0, bundle); break;
        case RewardName::RECARD: wallet->ConvertCoinsToBooster(0, bundle, 0); break;
        case RewardName::REROLL: wallet->ConvertCoinsToBooster(bundle, 0, 0); break;
        default: break;
    }
}
