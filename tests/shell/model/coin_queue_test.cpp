/*
 * Checks how coins reach a rewards store and what is kept when they do not. The saved player holds
 * two ledgers: offlineTransaction for coins still to be delivered and offlineBalance for coins the
 * store has accepted. A failed delivery goes into the first, and a sync moves it to the second
 * once the store agrees. The scripted store answers one frame after the call, so each test runs
 * frames before it looks at the ledgers.
 */
#include "shell/model/coin_queue.h"

#include <gtest/gtest.h>

#include <deque>

#include "platform/phone.h"
#include "shell/model/player_rules_context.h"

namespace {

using platform::testing::Frames;
using platform::testing::PhoneTest;
using Ledger = std::vector<PlaySuperOfflineTransaction>;

// A rewards store that answers on the next frame, as told: each delivery takes the next outcome (success when
// none is left), and the balance answer is set by the test.
struct ScriptedStore : platform::RewardsStore {
    std::deque<bool> outcomes;
    std::vector<std::pair<QString, int>> sent;
    // The answer comes in three forms: a list of balances, a success without a list (nullopt), or
    // a failure.
    platform::Result<std::optional<std::vector<platform::CoinBalance>>> balance;

    void Initialize(const QString&) override {}
    bool IsLoggedIn() const override { return true; }
    void OpenStore() override {}
    void DistributeCoins(const QString& id, int amount, platform::Completion<> done) override {
        sent.emplace_back(id, amount);
        // The outcome is taken when the call is made and not when the answer goes out, so outcomes
        // match deliveries in the order they were sent. The call is noted in sent first, so failed
        // deliveries show up there too.
        const bool ok = outcomes.empty() || outcomes.front();
        if (!outcomes.empty()) outcomes.pop_front();
        engine::QueueToNextFrame([done, ok] {
            done(ok ? platform::Result<>::Done() : platform::Result<>::Failure("the store is down"));
        });
    }
    void GetBalance(platform::Completion<std::optional<std::vector<platform::CoinBalance>>> done) override {
        engine::QueueToNextFrame([done, answer = balance] { done(answer); });
    }
};

struct CoinQueueTest : PhoneTest {
    SaveStore saves{{.preferences = &phone->services.preferences()}};  // offline: no mirrors to follow
    ScriptedStore store;
    // Declared after the saves and the store it works with, so it is destroyed before them. The
    // pointer lets a test drop the queue early, while an answer is still on its way.
    std::unique_ptr<CoinQueue> queue = std::make_unique<CoinQueue>(saves, store);

    // Read from the saves on each call, so the tests see what was stored and not what the queue
    // holds in memory.
    Ledger Queue() { return saves.ReadPlayer().offlineTransaction; }
    Ledger Balance() { return saves.ReadPlayer().offlineBalance; }
    // The balance answer as (id, name, url, amount) rows.
    using Rows = std::vector<std::tuple<QString, QString, QString, int>>;
    Rows BalanceAnswer() {
        std::optional<CoinQueue::Balances> answer;
        queue->GetBalanceWithOfflineSupport([&](CoinQueue::Balances b) { answer = std::move(b); });
        // The frames have to run here, while the local that the callback writes to still exists.
        Frames(2);
        EXPECT_TRUE(answer);
        Rows rows;
        for (const auto& b : answer.value_or(CoinQueue::Balances{}))
            rows.emplace_back(b.id, b.name, b.url, b.amount);
        return rows;
    }
};

TEST_F(CoinQueueTest, FailedDeliveriesQueueAndASyncDeliversThem) {
    store.outcomes = {false, false};
    queue->DistributeCoinsWithOfflineSupport("X", 30);
    queue->DistributeCoinsWithOfflineSupport("X", 20);
    Frames(2);
    // Both deliveries failed, and their coins were added up in one row for the coin: 30 + 20 = 50.
    EXPECT_EQ(Queue(), (Ledger{{"X", 50}}));
    EXPECT_TRUE(Balance().empty());

    // The scripted failures are used up, so this time the store accepts.
    EXPECT_TRUE(queue->SyncOfflineTransactions());
    Frames(3);
    EXPECT_TRUE(Queue().empty());
    EXPECT_EQ(Balance(), (Ledger{{"X", 50}}));

    store.sent.clear();
    // An empty queue still counts as a started sync and returns true, but no delivery goes out.
    EXPECT_TRUE(queue->SyncOfflineTransactions());
    Frames(3);
    EXPECT_TRUE(store.sent.empty());
}

TEST_F(CoinQueueTest, ZeroCoinsStillCallTheStoreAndLandInOneLedger) {
    store.outcomes = {true, false};
    queue->DistributeCoinsWithOfflineSupport("X", 0);
    queue->DistributeCoinsWithOfflineSupport("Y", 0);
    Frames(2);
    EXPECT_EQ(store.sent.size(), 2u);
    // An amount of 0 is not dropped: the accepted X gets a row in the balance and the refused Y a
    // row in the queue.
    EXPECT_EQ(Balance(), (Ledger{{"X", 0}}));
    EXPECT_EQ(Queue(), (Ledger{{"Y", 0}}));
}

TEST_F(CoinQueueTest, AFailingEntryStaysQueuedWhileTheOthersGo) {
    queue->StoreLocalTransaction("X", 10);
    queue->StoreLocalTransaction("Y", 5);
    queue->StoreLocalTransaction("X", 1);
    // The third call adds to the row X already has (10 + 1), which keeps its place ahead of Y. The
    // outcomes below rely on that order: X is refused, Y accepted.
    EXPECT_EQ(Queue(), (Ledger{{"X", 11}, {"Y", 5}}));
    store.outcomes = {false, true};
    bool done = false;
    queue->SyncOfflineTransactions([&] { done = true; });
    Frames(4);
    // The completion runs even though one of the entries failed.
    EXPECT_TRUE(done);
    EXPECT_EQ(Queue(), (Ledger{{"X", 11}}));
    EXPECT_EQ(Balance(), (Ledger{{"Y", 5}}));
}

TEST_F(CoinQueueTest, ASecondSyncWhileOneRunsSendsNothingTwice) {
    queue->StoreLocalTransaction("X", 40);
    EXPECT_TRUE(queue->SyncOfflineTransactions());
    EXPECT_FALSE(queue->SyncOfflineTransactions());  // the home screen was rebuilt meanwhile
    Frames(3);
    EXPECT_EQ(store.sent, (std::vector<std::pair<QString, int>>{{"X", 40}}));
    EXPECT_EQ(Balance(), (Ledger{{"X", 40}}));
    EXPECT_FALSE(queue->Syncing());
}

TEST_F(CoinQueueTest, ACopyHeldAcrossALedgerChangeKeepsBothChanges) {
    PlayerSaveData held = saves.ReadPlayer();  // the experience rule's copy
    PlayerRulesContext context;
    context.xpCoinId = "X";
    context.distributeCoins = [&](const QString& id, int amount) {
        queue->DistributeCoinsWithOfflineSupport(id, amount);
    };
    store.outcomes = {false};
    held.AddXP(25, false, context);
    Frames(2);  // the delivery fails and queues its coins before the copy is written
    ASSERT_TRUE(saves.WritePlayer(held));
    // The copy was read before the failed delivery, so its own ledger is still empty. Writing it
    // must not wipe the 25 queued coins, while its new experience score has to be kept.
    EXPECT_EQ(Queue(), (Ledger{{"X", 25}}));
    EXPECT_EQ(saves.ReadPlayer()._xpScore, 25);
}

TEST_F(CoinQueueTest, BalancesAddTheQueue) {
    store.balance = platform::Result<std::optional<CoinQueue::Balances>>::Done(
        CoinQueue::Balances{{"X", "Gold", "u", 100}});
    queue->StoreLocalTransaction("X", 50);
    EXPECT_EQ(BalanceAnswer(), (Rows{{"X", "Gold", "u", 150}}));

    saves.UpdateLedgers([](PlayerSaveData& model) { model.offlineTransaction = {{"Y", 10}}; });
    // X keeps the store's 100, as its queued coins were replaced. Y is unknown to the store, so it
    // gets a row of its own with a placeholder name and no url.
    EXPECT_EQ(BalanceAnswer(), (Rows{{"X", "Gold", "u", 100}, {"Y", "Unknown", "", 10}}));
}

TEST_F(CoinQueueTest, WithoutAnAnswerTheLocalBalanceIsSummed) {
    saves.UpdateLedgers([](PlayerSaveData& model) { model.offlineBalance = {{"X", 40}, {"X", 60}}; });
    store.balance = platform::Result<std::optional<CoinQueue::Balances>>::Failure("down");
    // Two rows for the same coin are summed, 40 + 60 = 100. A failure and a success without a list
    // both fall back to the local ledgers, and the second check adds the queued Z to them.
    EXPECT_EQ(BalanceAnswer(), (Rows{{"X", "Unknown", "", 100}}));
    store.balance = platform::Result<std::optional<CoinQueue::Balances>>::Done(std::nullopt);
    queue->StoreLocalTransaction("Z", 3);
    EXPECT_EQ(BalanceAnswer(), (Rows{{"X", "Unknown", "", 100}, {"Z", "Unknown", "", 3}}));
}

TEST_F(CoinQueueTest, AnswersAfterTheQueueIsGoneChangeNothing) {
    store.outcomes = {false};
    queue->DistributeCoinsWithOfflineSupport("X", 5);
    queue.reset();
    Frames(2);
    // The refused delivery would normally queue 5 coins, but its answer arrives after the queue
    // was destroyed and must not touch the saves.
    EXPECT_TRUE(Queue().empty());
}

}  // namespace
