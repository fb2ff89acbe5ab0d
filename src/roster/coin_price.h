#pragma once
// Paying a price in coins, as every roster purchase does: a balance equal to the price is enough and the
// price is taken at once through the wallet; a short balance takes the player towards the shop instead
// (offline, only the connection check's refusal; a shop whose start-up failed, no popup).
#include <QString>

// True when the price was paid.
bool PayCoins(int price);
// The way to the shop when coins are short.
void OfferShop();
// The wallet's coins in the short display form.
QString CoinText();
int Coins();
