#pragma once
// The embedded rewards store: balances per player account in the cloud file, the store's pages as a sheet.
#include "platform/embedded/backend.h"
#include "platform/services/publisher_settings.h"
#include "platform/services/rewards_store.h"

namespace platform {

class EmbeddedRewardsStore : public RewardsStore {
public:
    EmbeddedRewardsStore(Backend& backend, const PublisherSettings& settings)
        : backend(backend), settings(settings) {}
    void Initialize(const QString& applicationKey) override;
    bool IsLoggedIn() const override;
    void OpenStore() override;
    void DistributeCoins(const QString& currencyId, int amount, Completion<> done) override;
    void GetBalance(Completion<std::optional<std::vector<CoinBalance>>> done) override;

private:
    QString Account();
    const StoreCurrency* Currency(const QString& id) const;
    std::vector<CoinBalance> Balances();

    Backend& backend;
    const PublisherSettings& settings;
    bool initialised = false;
};

}  // namespace platform
