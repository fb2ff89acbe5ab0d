#pragma once
// Experience is credited to the outside rewards store as coins. The store may be unreachable or fail, so the
// player model keeps two ledgers: the coins still to deliver (the queue) and the coins known delivered (the
// local balance). Every ledger change reads the stored model, changes the ledger and writes it at once
// (SaveStore::UpdateLedgers), so deliveries and synchronisations that overlap add up.
//
// Only one synchronisation runs at a time: a second request while one is under way is ignored, so that a
// rebuilt home screen cannot send a queued entry twice.
#include <QString>
#include <functional>
#include <vector>

#include "engine/core/lifetime.h"
#include "platform/services/rewards_store.h"
#include "shell/model/save_store.h"

class CoinQueue {
public:
    using Balances = std::vector<platform::CoinBalance>;

    // `changed` (optional) follows every ledger change, so that holders of the model can refresh it.
    CoinQueue(SaveStore& saves, platform::RewardsStore& store, std::function<void()> changed = {})
        : saves(saves), store(store), changed(std::move(changed)) {}

    // Sends coins; on failure they wait in the queue. `done` (optional) follows either way.
    void DistributeCoinsWithOfflineSupport(const QString& coinId, int amount,
                                           const std::function<void()>& done = {});
    void StoreLocalTransaction(const QString& coinId, int amount);
    // Retries every queued entry once, in order; false (and nothing sent) while another one runs.
    bool SyncOfflineTransactions(std::function<void()> done = {});
    bool Syncing() const { return syncing; }
    // The store's balances with the queue added; the local balance when the store has none or fails.
    void GetBalanceWithOfflineSupport(std::function<void(Balances)> done);

    Balances ApplyOfflineTransactions(Balances balances) const;
    Balances GetOfflineBalances() const;

private:
    void Update(const std::function<void(PlayerSaveData&)>& change);
    void SyncFrom(std::vector<PlaySuperOfflineTransaction> entries, size_t next, std::function<void()> done);

    SaveStore& saves;
    platform::RewardsStore& store;
    std::function<void()> changed;
    bool syncing = false;
    engine::Lifetime lifetime;  // answers that come after the queue is gone change nothing
};

// Adds coins to the first entry of the currency, or appends one.
void AddToLedger(std::vector<PlaySuperOfflineTransaction>& ledger, const QString& coinId, int amount);
