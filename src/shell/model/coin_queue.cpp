/*
 * Delivers coins to the rewards store and records each outcome in one of two ledgers of the saved
 * player model. A delivery that succeeds adds to offlineBalance, one that fails adds to
 * offlineTransaction, and a synchronisation moves entries from the second to the first as the
 * store accepts them. Balance reads lay the queue over the store's answer, or over sums of
 * offlineBalance when there is none. Store answers arrive through callbacks that first check a
 * lifetime watch.
 */
#include "shell/model/coin_queue.h"

#include <algorithm>

#include "engine/data/log.h"

namespace {

platform::CoinBalance UnknownBalance(const QString& id, int amount) {
    return {id, QStringLiteral("Unknown"), QString(), amount};
}

}  // namespace

// A negative amount subtracts, which is how SyncFrom takes delivered coins off the queue; an entry
// that reaches 0 stays until the caller erases it.
void AddToLedger(std::vector<PlaySuperOfflineTransaction>& ledger, const QString& coinId, int amount) {
    const auto found = std::ranges::find(ledger, coinId, &PlaySuperOfflineTransaction::coinId);
    if (found != ledger.end())
        found->amount += amount;
    else
        ledger.emplace_back(coinId, amount);
}

void CoinQueue::Update(const std::function<void(PlayerSaveData&)>& change) {
    saves.UpdateLedgers(change);
    if (changed) changed();
}

void CoinQueue::DistributeCoinsWithOfflineSupport(const QString& coinId, int amount,
                                                  const std::function<void()>& done) {
    store.DistributeCoins(
        coinId, amount, [=, this, alive = lifetime.watch()](const platform::Result<>& sent) {
            // Checked before any member is touched, since the answer may come after this queue is
            // destroyed.
            if (!alive) return;
            if (sent.ok()) {
                Update([&](PlayerSaveData& model) { AddToLedger(model.offlineBalance, coinId, amount); });
            } else {
                DebugLogger::LogWarningFormat("Failed to distribute coins online: {}", sent.error);
                StoreLocalTransaction(coinId, amount);
            }
            if (done) done();
        });
}

void CoinQueue::StoreLocalTransaction(const QString& coinId, int amount) {
    Update([&](PlayerSaveData& model) { AddToLedger(model.offlineTransaction, coinId, amount); });
}

bool CoinQueue::SyncOfflineTransactions(std::function<void()> done) {
    if (syncing) return false;
    syncing = true;
    SyncFrom(saves.ReadPlayer().offlineTransaction, 0, std::move(done));
    return true;
}

// Sends one entry, then calls itself for the next from the answer, so the sends do not overlap.
// The list is a snapshot: coins queued meanwhile wait for a later synchronisation.
void CoinQueue::SyncFrom(std::vector<PlaySuperOfflineTransaction> entries, size_t next,
                         std::function<void()> done) {
    if (next == entries.size()) {
        // Cleared before done runs, so that done may start another synchronisation.
        syncing = false;
        if (done) done();
        return;
    }
    const PlaySuperOfflineTransaction entry = entries[next];
    store.DistributeCoins(entry.coinId, entry.amount,
                          [=, this, alive = lifetime.watch()](const platform::Result<>& sent) mutable {
                              if (!alive) return;
                              if (sent.ok())
                                  Update([&](PlayerSaveData& model) {
                                      AddToLedger(model.offlineBalance, entry.coinId, entry.amount);
                                      // Subtracts what was sent instead of dropping the entry,
                                      // because more may have been queued while the answer was
                                      // out: 10 sent and 5 added leaves 15 - 10 = 5.
                                      AddToLedger(model.offlineTransaction, entry.coinId, -entry.amount);
                                      std::erase_if(model.offlineTransaction, [&](const auto& queued) {
                                          return queued.coinId == entry.coinId && queued.amount <= 0;
                                      });
                                  });
                              else
                                  DebugLogger::LogWarningFormat("Failed to sync transaction: {}", sent.error);
                              // A failed entry stays queued and does not stop the ones after it.
                              SyncFrom(std::move(entries), next + 1, std::move(done));
                          });
}

void CoinQueue::GetBalanceWithOfflineSupport(std::function<void(Balances)> done) {
    store.GetBalance([this, alive = lifetime.watch(),
                      done = std::move(done)](const platform::Result<std::optional<Balances>>& answer) {
        if (!alive) return;
        // A successful answer without a value also falls through to the local sums, but without a
        // warning.
        if (answer.ok() && answer.value) return done(ApplyOfflineTransactions(*answer.value));
        if (!answer.ok()) DebugLogger::LogWarningFormat("Failed to get online balances: {}", answer.error);
        done(ApplyOfflineTransactions(GetOfflineBalances()));
    });
}

CoinQueue::Balances CoinQueue::ApplyOfflineTransactions(Balances balances) const {
    for (const auto& queued : saves.Current()->offlineTransaction) {
        const auto found = std::ranges::find(balances, queued.coinId, &platform::CoinBalance::id);
        if (found != balances.end())
            found->amount += queued.amount;
        else
            balances.push_back(UnknownBalance(queued.coinId, queued.amount));
    }
    return balances;
}

CoinQueue::Balances CoinQueue::GetOfflineBalances() const {
    std::vector<PlaySuperOfflineTransaction> sums;
    for (const auto& delivered : saves.Current()->offlineBalance)
        AddToLedger(sums, delivered.coinId, delivered.amount);
    Balances balances;
    for (const auto& sum : sums) balances.push_back(UnknownBalance(sum.coinId, sum.amount));
    return balances;
}
