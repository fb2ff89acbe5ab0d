/*
 * Runs a coin purchase from the balance check through the save to the debit and the analytics
 * event, with the coin shop as the way out when the player is short.
 */
#include "menus/map/coin_purchase.h"

#include "core/common_utilities.h"
#include "core/engagement_manager.h"
#include "liveops/booster_manager.h"
#include "shell/user_interface.h"

CoinPayment PayWithCoins(const CoinPrice& price, const std::function<void(PlayerSaveData&)>& change) {
    auto* wallet = BoosterManager::instance();
    auto* hub = UserInterface::instance();
    // A missing wallet or hub also counts as short, so `change` has not run when Short is
    // returned.
    if (!wallet || !hub || wallet->GetCoinCount() < price.coins) {
        OfferCoinShop();
        return CoinPayment::Short;
    }
    // `change` edits this local copy, which is simply dropped if the save fails.
    PlayerSaveData model = hub->playerSaveData();
    change(model);
    if (!hub->SetPlayerSaveData(model)) return CoinPayment::SaveFailed;
    wallet->ModifyBoosterCounts(0, 0, 0, -price.coins, false);
    if (auto* engagement = EngagementManager::instance(); engagement && !price.analyticsEvent.isEmpty())
        engagement->LogFirebaseAnalytics(price.analyticsEvent);
    return CoinPayment::Paid;
}

void OfferCoinShop() {
    if (!CommonUtilities::CheckInternetConnection()) return;
    auto* hub = UserInterface::instance();
    // A shop whose store connection failed cannot sell; the shop's own start-up retries it.
    if (!hub || hub->shopInitializeFailed) return;
    hub->ShowPopup(ScreenNames::ShopScreen, {}, true);
}
