// The sign-in offers over the arena map and the claimed daily reward's sleep mark: the leaderboard's, the
// profile's and the map's own offer hide it, and it comes back as their sign-in starts or they go, also when
// another popup that hid it goes first.
#include <QQuickItem>
#include <functional>

#include "engine/runtime/templates.h"
#include "menus_shots.h"
#include "shell/base_screen.h"
#include "shell/hub_fixture.h"
#include "shell/user_interface.h"
#include "support/shine.h"

namespace {

// Each test starts on the map with the daily reward already claimed, so the sleep mark is showing
// unless an offer covers it. Popups are then opened and closed, and the mark is read again after
// each step.
class MapSignInOffers : public shell_test::HubTest {
protected:
    // The change runs after the defaults and before the player is stored, so it can override them
    // and still reach the hub as it starts.
    UserInterface& Open(const std::function<void(PlayerSaveData&)>& change = {}) {
        PlayerSaveData model;
        model.isFTUECompleted = model.oftueGameCompleted = model.isProfileCreated = true;
        model.ftueClass.firstStartFtue = true;
        model.dailyRewardClaimed = true;
        if (change) change(model);
        StorePlayer(model);
        scene = engine::Instantiate("MenusLiveFixture");
        game.Step(1.5);
        reward = game.Find("homeDailyReward");
        // The reward keeps sleeping whether or not its mark is visible. Checking it here matters
        // because SleepMarkShown also returns false when the reward was not found, which would
        // satisfy the tests that expect a hidden mark.
        EXPECT_TRUE(reward && reward->property("sleeping").toBool());
        return *UserInterface::instance();
    }
    bool SleepMarkShown() const { return reward && reward->property("sleepMarkShown").toBool(); }

    QQuickItem* reward = nullptr;
};

TEST_F(MapSignInOffers, TheLeaderboardOfferHidesTheMarkUntilItsSignInStartsOrItCloses) {
    UserInterface& hub = Open();
    ASSERT_TRUE(SleepMarkShown());
    menus_test::Shot(game, "map-claimed-reward-sleeps");
    hub.ShowPopup(ScreenNames::LeaderboardLoginPopup);
    game.Step(1);
    EXPECT_FALSE(SleepMarkShown());
    menus_test::Shot(game, "leaderboard-offer-over-map");
    ASSERT_TRUE(game.Tap("offerClose"));
    game.Step(1);
    EXPECT_EQ(OpenPopup(ScreenNames::LeaderboardLoginPopup), nullptr);
    EXPECT_TRUE(SleepMarkShown());

    hub.ShowPopup(ScreenNames::LeaderboardLoginPopup);
    game.Step(1);
    // The mark has to be hidden again first, or its return below would prove nothing.
    ASSERT_FALSE(SleepMarkShown());
    ASSERT_TRUE(game.Tap("offerSignIn"));
    // A short step, so the popup is still open when the mark is checked: the start of the sign-in
    // brings it back, not the closing.
    game.Step(0.2);
    EXPECT_NE(OpenPopup(ScreenNames::LeaderboardLoginPopup), nullptr);
    EXPECT_TRUE(SleepMarkShown()) << "back as soon as the sign-in has started";
}

TEST_F(MapSignInOffers, TheMapsOwnOfferHidesTheMarkAndSignInLaterHandsBackTheChallengeOffers) {
    // Two wins, never offered: the map opens its sign-in offer in place of its challenge offers.
    UserInterface& hub = Open([](PlayerSaveData& model) { model.totalWins = 2; });
    ASSERT_NE(OpenPopup(ScreenNames::AutoLoginPopup), nullptr);
    EXPECT_FALSE(SleepMarkShown());
    menus_test::Shot(game, "map-sign-in-offer");
    // The count stays at 0 while the offer is open and reaches 1 only after it is closed.
    EXPECT_EQ(hub.menuVisitCount, 0);
    ASSERT_TRUE(game.Tap("offerClose"));
    game.Step(1);
    EXPECT_EQ(OpenPopup(ScreenNames::AutoLoginPopup), nullptr);
    EXPECT_TRUE(SleepMarkShown());
    EXPECT_EQ(hub.menuVisitCount, 1) << "the map's challenge offers ran";
}

TEST_F(MapSignInOffers, TheProfileOfferFromTheSettingsKeepsTheMarkHiddenUntilItsSignInStarts) {
    Open();
    ASSERT_TRUE(game.Tap("homeSettings"));
    game.Step(1);
    EXPECT_FALSE(SleepMarkShown());
    EXPECT_GT(test::ShineOf(game.Find("settingsLogin")), 0.2) << "signed out, the sign-in shines";
    ASSERT_TRUE(game.Tap("settingsLogin"));
    game.Step(1);
    ASSERT_NE(OpenPopup(ScreenNames::ProfileLoginScreen), nullptr);
    // The settings hid the mark first and are now gone, so only the profile offer can still be
    // hiding it.
    EXPECT_EQ(OpenPopup(ScreenNames::SettingPopup), nullptr);
    EXPECT_FALSE(SleepMarkShown()) << "the settings went; the profile offer still covers the map";

    // A tap while the services cannot be reached must leave the mark hidden and the button usable,
    // since the same button is tapped again once they are back.
    services->SetReachable(false);
    ASSERT_TRUE(game.Tap("popupSignIn"));
    game.Step(0.5);
    EXPECT_FALSE(SleepMarkShown()) << "offline nothing changes";
    services->SetReachable(true);
    ASSERT_TRUE(game.Tap("popupSignIn"));
    game.Step(0.2);
    EXPECT_TRUE(SleepMarkShown());
}

}  // namespace
