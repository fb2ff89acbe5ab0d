#pragma once
// The wallet's coins as the roster shows them. Prices are paid through `liveops/coin_payment.h`.
#include <QString>

// The wallet's coins in the short display form.
QString CoinText();
int Coins();
