#pragma once
// Paying a price in coins, as every coin-priced action of the menus does it: equal is enough; when short,
// the shop opens (or, offline, the connection check refuses); when enough, the change goes into the player
// model first and the coins are taken after, so a failed save takes nothing.
#include <QString>
#include <functional>

#include "shell/model/player_save_data.h"

enum class CoinPayment { Paid, Short, SaveFailed };

struct CoinPrice {
    int coins = 0;
    QString analyticsEvent;  // logged once paid
};
// `change` edits a fresh copy of the model; it is written back through the hub, then the wallet is debited.
CoinPayment PayWithCoins(const CoinPrice& price, const std::function<void(PlayerSaveData&)>& change);
// Short of coins: the shop, unless offline.
void OfferCoinShop();
