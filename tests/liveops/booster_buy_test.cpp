// The booster purchase popup, by taps: a purchase with exactly the price, a refusal one coin short, and
// what each kind shows.
#include <QQmlContext>
#include <QQuickItem>

#include "core/constant_vars.h"
#include "core/running_match.h"
#include "engine/core/clock.h"
#include "live_ops_fixture.h"
#include "liveops/booster_buy_popup.h"
#include "liveops/booster_manager.h"
#include "liveops/timed/reward_flight.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"

namespace liveops_test {
namespace {

// Each test starts from a stored veteran's save and sets the wallet itself through `OpenFor`, so
// no result depends on the coins in that save.
class BoosterBuy : public LiveOpsTest {
protected:
    void SetUp() override {
        StorePlayer(Veteran());
        Open();
    }
    // Opens the popup as the arena map does: the kind is stored right after the call.
    BoosterBuyPopup* OpenFor(RewardName kind, int coins) {
        // The first count is the rerolls and the last the coins; all but the coins start at 0, so
        // the whole wallet can be compared after a tap.
        wallet().boosterCounts = {0, 0, 0, coins};
        hub().ShowPopup(ScreenNames::BoosterBuyPopup, {}, true);
        hub().rewardToBuy = kind;
        game.Step(1);
        for (BaseScreen* popup : hub().OpenPopups())
            if (auto* buy = dynamic_cast<BoosterBuyPopup*>(popup)) return buy;
        return nullptr;
    }
    // Looks an item up by its QML id in the context of the buy button, so the popup has to be open
    // when this is called.
    QString TextOf(const char* id) const {
        return qmlContext(game.Find("boosterBuy"))->objectForName(id)->property("text").toString();
    }
};

TEST_F(BoosterBuy, ExactlyThePriceBuysTheBundleAndTheMatchsTimeScaleComesBack) {
    SetMatchProbe([] { return std::optional<RunningMatch>(RunningMatch{}); });
    // A scale other than the default, so that both the change on opening and the return on closing
    // can be seen.
    engine::clock().SetTimeScale(0.25f);
    ASSERT_TRUE(OpenFor(RewardName::REROLL, 300));
    EXPECT_FLOAT_EQ(engine::clock().TimeScale(), ConstantVars::DEFAULT_SPEED());
    EXPECT_TRUE(hub().BuyPopupOpen);
    ASSERT_TRUE(game.Tap("boosterBuy"));
    // The 300 coins are spent to the last one and three rerolls come in. This is checked before
    // the popup's closing is stepped, so the purchase does not wait for it.
    EXPECT_EQ(wallet().boosterCounts, (BoosterCounts{3, 0, 0, 0}));
    EXPECT_FALSE(hub().BuyPopupOpen);
    game.Step(0.6);
    EXPECT_TRUE(hub().OpenPopups().empty());
    EXPECT_FLOAT_EQ(engine::clock().TimeScale(), 0.25f);
    SetMatchProbe({});
}

// In a match the bought icons fly to the HUD's button, over the popup's going, and are gone after.
TEST_F(BoosterBuy, TheBoughtIconsFlyToTheirCounterAndLand) {
    hub().SwitchScreen(ScreenNames::GameScreen);
    game.Step(1);
    ASSERT_TRUE(OpenFor(RewardName::REROLL, 300));
    ASSERT_TRUE(game.Tap("boosterBuy"));
    game.Step(0.6);
    EXPECT_TRUE(hub().OpenPopups().empty());
    // The flight hangs under the hub's node and not under the popup, which is already gone at this
    // point.
    EXPECT_TRUE(hub().node().GetInChildren<RewardFlight>(true));
    game.Step(2);
    EXPECT_FALSE(hub().node().GetInChildren<RewardFlight>(true));
}

TEST_F(BoosterBuy, OneCoinShortOnlyBlinksTheMessage) {
    BoosterBuyPopup* popup = OpenFor(RewardName::REROLL, 299);
    ASSERT_TRUE(popup);
    // The second tap comes while the message is already showing, and must not buy either.
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(game.Tap("boosterBuy"));
        game.Step(0.5);
    }
    EXPECT_EQ(wallet().boosterCounts, (BoosterCounts{0, 0, 0, 299}));
    EXPECT_FALSE(hub().OpenPopups().empty());
    QObject* message = qmlContext(game.Find("boosterBuy"))->objectForName("notEnoughCoinsTextMesh");
    // The message blinks, so its opacity depends on the moment; the check asks only that it can be
    // seen.
    EXPECT_GT(message->property("opacity").toDouble(), 0.2);
    ASSERT_TRUE(game.Tap("boosterBuyClose"));
    game.Step(1);
    EXPECT_TRUE(hub().OpenPopups().empty());
    EXPECT_FALSE(hub().BuyPopupOpen);
}

TEST_F(BoosterBuy, EachKindShowsItsTitleAndDescription) {
    ASSERT_TRUE(OpenFor(RewardName::REWIND, 0));
    EXPECT_EQ(TextOf("boosterName"), "Battle Re-wind");
    // The number of turns is put in place of the text's `{RewindTurns}` mark, so the number must
    // be there and the mark must not.
    EXPECT_TRUE(TextOf("boosterDescription").contains(QString::number(hub().rewindTurns)));
    EXPECT_FALSE(TextOf("boosterDescription").contains("{RewindTurns}"));
    EXPECT_EQ(TextOf("bundleCount"), "x1");
}

}  // namespace
}  // namespace liveops_test
