#pragma once
// The outside rewards store: the game credits coins of a currency to the player's account there, and the
// player spends them in the store's own pages.
#include <QString>
#include <optional>
#include <vector>

#include "platform/services/result.h"

namespace platform {

struct CoinBalance {
    QString id, name, url;
    int amount = 0;
};

class RewardsStore {
public:
    virtual ~RewardsStore() = default;
    virtual void Initialize(const QString& applicationKey) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void OpenStore() = 0;
    virtual void DistributeCoins(const QString& currencyId, int amount, Completion<> done) = 0;
    // Nothing when the store holds no balance for the player.
    virtual void GetBalance(Completion<std::optional<std::vector<CoinBalance>>> done) = 0;
};

}  // namespace platform
