/*
 * Reads the balance from the booster manager and settles a price against it in one call: check
 * first, then take the coins. With no manager the balance reads as zero and every payment fails,
 * which leads to OfferShop.
 */
#include "roster/coin_price.h"

#include "core/common_utilities.h"
#include "core/helper_script.h"
#include "liveops/booster_manager.h"
#include "shell/user_interface.h"

int Coins() {
    const auto* wallet = BoosterManager::instance();
    return wallet ? wallet->GetCoinCount() : 0;
}

QString CoinText() {
    return HelperScript::ModifyNumberFormat(QString::number(Coins()), true);
}

bool PayCoins(int price) {
    auto* wallet = BoosterManager::instance();
    // The test is strict, so 50 coins pay a price of 50 but not 51.
    if (!wallet || wallet->GetCoinCount() < price) {
        OfferShop();
        return false;
    }
    wallet->ModifyBoosterCounts(0, 0, 0, -price, false);
    return true;
}

void OfferShop() {
    if (!CommonUtilities::CheckInternetConnection()) return;
    auto* hub = UserInterface::instance();
    // The shop retries its own start-up; until it has started there is nothing to open.
    if (!hub || hub->shopInitializeFailed) return;
    hub->ShowPopup(ScreenNames::ShopScreen, {}, true);
}
