// The coin counter: coins fly in one after another, the count rises to coins x icons x 10 and never
// counts back, and a resumed match shows its saved total at once.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/templates.h"
#include "presentation/banners/coin_counter.h"
#include "support/game.h"

namespace {

// Drives the coin counter through its two events, one that collects coins and one that restores a
// saved total, and reads back the label, the counter's public values and the total it hands over
// for storage. That total lands in a field that starts at -1, so one that was never handed over
// cannot pass for a real count.
class CoinCounterTest : public ::testing::Test {
protected:
    CoinCounterTest() {
        overlay = engine::Instantiate("CoinCounter");
        game.Step(0.05);
        counter = overlay.Get<CoinCounter>();
        counter->storeTotal = [this](int total) { stored = total; };
    }
    QString Shown() const { return engine::Label(overlay.Find("coinText")).text(); }

    test::Game game;
    engine::Node overlay;
    CoinCounter* counter = nullptr;
    int stored = -1;
};

TEST_F(CoinCounterTest, ACoinFliesInAndCountsUpToThirty) {
    EventManager::CoinObstacleCollectedEventCaller(1, {0, 0, 0});
    // The icons leave one after another: at this time the first is out and the second still waits.
    game.Step(0.45);
    EXPECT_TRUE(engine::Widget(overlay.Find("coin0")).activeSelf());
    EXPECT_FALSE(engine::Widget(overlay.Find("coin1")).activeSelf());
    game.Step(3);
    // One coin times three icons times 10 gives 30. What is stored is the number of coins, 1, not
    // the figure shown.
    EXPECT_EQ(Shown(), "<size=85%>x<size=100%>30");
    EXPECT_EQ(counter->currentCoins, 1);
    EXPECT_EQ(stored, 1);
    for (const char* icon : {"coin0", "coin1", "coin2"})
        EXPECT_FALSE(engine::Widget(overlay.Find(icon)).activeSelf());
}

TEST_F(CoinCounterTest, ASecondCoinDuringTheCountJumpsToTheOldTotalAndNeverCountsBack) {
    EventManager::CoinObstacleCollectedEventCaller(1, {});
    game.Step(1.3);  // the count-up has begun
    EventManager::CoinObstacleCollectedEventCaller(1, {});
    float last = 0;
    bool jumped = false, fell = false;
    // Watches 4 seconds frame by frame, since a brief step back would not show in the final value.
    for (int frame = 0; frame < 240; ++frame) {
        game.Step(1.0 / 60);
        if (counter->currentValue < last) fell = true;
        // Exactly 30 straight from a lower value is the first coin's total, where the interrupted
        // count is cut short before it goes on to 60.
        if (counter->currentValue == 30 && last < 30) jumped = true;
        last = counter->currentValue;
    }
    EXPECT_FALSE(fell);
    EXPECT_TRUE(jumped);
    EXPECT_EQ(Shown(), "<size=85%>x<size=100%>60");
    EXPECT_EQ(stored, 2);
}

TEST_F(CoinCounterTest, AResumedMatchShowsItsSavedTotalAtOnce) {
    EventManager::ReloadPreviousCoinValueEventCaller(3);
    EXPECT_EQ(Shown(), "<size=85%>x<size=100%>90");
    EXPECT_EQ(counter->currentCoins, 3);
    // The label shows 3 x 3 x 10 = 90 without a step, while the running value of the count-up
    // stays untouched.
    EXPECT_FLOAT_EQ(counter->currentValue, 0);
}

}  // namespace
