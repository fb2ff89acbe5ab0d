// The hint purchase by taps: exactly the price buys it and tells only the asking mode; a free hint with
// an empty purse; short of coins, closed, or asked by a screen without hints, nothing is debited or told.
#include <QQmlContext>
#include <QQuickItem>

#include "core/event_manager.h"
#include "live_ops_fixture.h"
#include "liveops/booster_manager.h"
#include "liveops/hint/hint_buy_popup.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"

namespace liveops_test {
namespace {

// Drives the hint popup through real taps and judges it by two things: the wallet's coin count and
// counters raised by event subscriptions. SetUp opens the game and hooks the counters, Ask sets
// the purse and opens the popup for a price and an asking screen, and each test then taps and
// steps time before it checks. The counters run on through a whole test, so later checks build on
// earlier taps.
class HintBuy : public LiveOpsTest {
protected:
    void SetUp() override {
        StorePlayer(Veteran());
        Open();
        EventManager::storyHintEvent.Subscribe(this, &storyHints, [this] { ++storyHints; });
        EventManager::jigsawHintEvent.Subscribe(this, &jigsawHints, [this] { ++jigsawHints; });
        wallet().updateCoinCounts.Subscribe(this, &coinNotices, [this] { ++coinNotices; });
    }
    // The handlers capture this fixture and the two hint events are static, so a handler left
    // subscribed would write into a destroyed object. Each pair of arguments matches the one given
    // in SetUp.
    void TearDown() override {
        EventManager::storyHintEvent.Unsubscribe(this, &storyHints);
        EventManager::jigsawHintEvent.Unsubscribe(this, &jigsawHints);
        // The wallet is reached only while its manager still exists.
        if (BoosterManager::instance()) wallet().updateCoinCounts.Unsubscribe(this, &coinNotices);
    }
    // Overwrites all four counts; the coins are the last one, which GetCoinCount reads back.
    void Ask(int coins, int price, ScreenNames screen) {
        wallet().boosterCounts = {0, 0, 0, coins};
        hub().ShowPopup(ScreenNames::HintBuyPopup, QVariant::fromValue(HintData(price, screen)), true);
        game.Step(1);
    }
    int storyHints = 0, jigsawHints = 0, coinNotices = 0;
};

TEST_F(HintBuy, ExactlyThePriceBuysTheHintOfTheAskingModeOnly) {
    Ask(50, 50, ScreenNames::JigSawGameScreen);
    ASSERT_TRUE(game.Tap("hintBuy"));
    game.Step(1);
    EXPECT_EQ(wallet().GetCoinCount(), 0);
    EXPECT_EQ(jigsawHints, 1);
    EXPECT_EQ(storyHints, 0);
    EXPECT_FALSE(game.Find("hintBuy"));
    Ask(10, 10, ScreenNames::StoryPuzzleScreen);
    ASSERT_TRUE(game.Tap("hintBuy"));
    game.Step(1);
    // One hint of each kind by now: the jigsaw count stays at 1 from the first purchase.
    EXPECT_EQ(storyHints, 1);
    EXPECT_EQ(jigsawHints, 1);
}

TEST_F(HintBuy, TheBuyButtonShinesOnlyWhileTheCoinsSuffice) {
    for (auto [coins, shines] : {std::pair{50, true}, std::pair{49, false}}) {
        SCOPED_TRACE(coins);
        Ask(coins, 50, ScreenNames::JigSawGameScreen);  // a second into the popup: the sweep begins
        QQuickItem* button = game.Find("hintBuy");
        ASSERT_TRUE(button);
        QObject* shine = qmlContext(button)->objectForName("shineMat");
        ASSERT_TRUE(shine);
        // Half a second into the sweep the light is mid-button, between 0.2 and 0.8; with 49 coins
        // for a price of 50 it must be outside that range.
        game.Step(0.5);
        const double location = shine->property("shineLocation").toDouble();
        EXPECT_EQ(location > 0.2 && location < 0.8, shines) << location;
        ASSERT_TRUE(game.Tap("hintBuyClose"));
        game.Step(1);
    }
}

TEST_F(HintBuy, AFreeHintNeedsNoCoinsAndChangesNoCount) {
    Ask(0, 0, ScreenNames::StoryPuzzleScreen);
    // Drops notices raised while the purse was set and the popup opened, so only the tap's own
    // would count.
    coinNotices = 0;
    ASSERT_TRUE(game.Tap("hintBuy"));
    game.Step(1);
    EXPECT_EQ(storyHints, 1);
    EXPECT_EQ(coinNotices, 0);
}

TEST_F(HintBuy, NothingIsDebitedOrToldWithoutAPurchase) {
    struct Case {
        const char* name;
        int coins, price;
        ScreenNames screen;
        const char* tap;
    };
    for (const Case& c : {Case{"one coin short", 49, 50, ScreenNames::JigSawGameScreen, "hintBuy"},
                          Case{"closed", 500, 50, ScreenNames::JigSawGameScreen, "hintBuyClose"},
                          Case{"a screen without hints", 500, 50, ScreenNames::GameScreen, "hintBuy"}}) {
        SCOPED_TRACE(c.name);
        Ask(c.coins, c.price, c.screen);
        ASSERT_TRUE(game.Tap(c.tap));
        game.Step(1);
        EXPECT_EQ(wallet().GetCoinCount(), c.coins);
        EXPECT_EQ(storyHints + jigsawHints, 0);
        // Clears whatever popup the case left open, so the next one starts without it.
        for (BaseScreen* popup : hub().OpenPopups()) hub().DestryPopup(popup, false, false, false);
        game.Step(0.5);
    }
}

}  // namespace
}  // namespace liveops_test
