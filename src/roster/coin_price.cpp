#include "roster/coin_price.h"

#include "core/helper_script.h"
#include "liveops/booster_manager.h"

int Coins() {
    const auto* wallet = BoosterManager::instance();
    return wallet ? wallet->GetCoinCount() : 0;
}

QString CoinText() {
    return HelperScript::ModifyNumberFormat(QString::number(Coins()), true);
}
