// The hub's first screen, its screen switches and its popup stack, driven by taps and stepped time.
#include "core/running_match.h"
#include "engine/core/clock.h"
#include "engine/runtime/controls.h"
#include "hub_fixture.h"
#include "shell/base_screen.h"
#include "shell/match_link.h"
#include "shell/user_interface.h"

namespace shell_test {
namespace {

// One row of saved progress: the two onboarding flags, the resume flag and whether a profile
// exists, with the screen the hub must open on.
struct FirstScreenCase {
    bool ftue, oftue, reload, profile;
    ScreenNames expected;
};

class FirstScreen : public HubTest, public testing::WithParamInterface<FirstScreenCase> {};

TEST_P(FirstScreen, FollowsTheSavedProgress) {
    const FirstScreenCase c = GetParam();
    PlayerSaveData model;
    model.isFTUECompleted = c.ftue;
    model.oftueGameCompleted = c.oftue;
    model.isProfileCreated = c.profile;
    StorePlayer(model);
    // Both stores are filled before the hub opens, because its start reads them on the next frame.
    SetReload(c.reload);
    OpenHub();
    game.Step(0.5);
    ASSERT_EQ(UserInterface::instance()->ShownScreens().size(), 1u);
    EXPECT_NE(Shown(c.expected), nullptr) << int(c.expected);
}

// With neither onboarding flag set the login comes first, even if a resume is stored (second row).
// With either flag set, a resume leads to Black. Without a resume, ftue alone gives Loading; both
// flags give ProfileEdit until a profile exists and the map after that; oftue alone gives the map
// even without a profile.
INSTANTIATE_TEST_SUITE_P(
    Table, FirstScreen,
    testing::Values(FirstScreenCase{false, false, false, false, ScreenNames::Login},
                    FirstScreenCase{false, false, true, true, ScreenNames::Login},
                    FirstScreenCase{true, false, true, false, ScreenNames::Black},
                    FirstScreenCase{false, true, true, true, ScreenNames::Black},
                    FirstScreenCase{true, false, false, false, ScreenNames::Loading},
                    FirstScreenCase{true, true, false, false, ScreenNames::ProfileEdit},
                    FirstScreenCase{true, true, false, true, ScreenNames::LevelSelectionScreen},
                    FirstScreenCase{false, true, false, false, ScreenNames::LevelSelectionScreen}));

// Nothing is stored beforehand, so the SaveData key found afterwards was written by the hub's own
// start.
TEST_F(HubTest, AFreshInstallationShowsTheLoginAndStoresZeroedMissions) {
    UserInterface& hub = OpenHub();
    game.Step(0.5);
    EXPECT_NE(Shown(ScreenNames::Login), nullptr);
    EXPECT_TRUE(services->preferences().HasKey("SaveData"));
    EXPECT_EQ(hub.runTimeData()->dailyMissionData.todayInitalWins, 0);
    EXPECT_FALSE(hub.turnStartTime.isValid());  // no turn time: the start went on regardless
    EXPECT_EQ(hub.bundleHeaders.front(), "id");
}

TEST_F(HubTest, TheOnboardingMatchIsSetUpAndItsPreMatchScreenGetsItsParameterAfterItsFadeIn) {
    PlayerSaveData model;
    model.isFTUECompleted = true;
    StorePlayer(model);
    int setUps = 0, resets = 0;
    MatchLink::Get().setupOnboardingMatch = [&] { ++setUps; };
    MatchLink::Get().resetResult = [&] { ++resets; };
    OpenHub();
    game.Step(0.1);
    BaseScreen* loading = Shown(ScreenNames::Loading);
    ASSERT_NE(loading, nullptr);
    // At 0.1 s the screen is already shown but still fading in, so its parameter is not there yet;
    // by 0.4 s it is. Code that runs when the screen appears cannot count on the parameter.
    EXPECT_FALSE(loading->screenParams().isValid());
    game.Step(0.3);
    EXPECT_TRUE(loading->screenParams().toBool());
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(resets, 0);
    // The reset happens inside the call, before any frame is stepped.
    UserInterface::instance()->SwitchScreen(ScreenNames::LevelSelectionScreen);
    EXPECT_EQ(resets, 1) << "a menu opens on a cleared result";
    // These handlers refer to the counters above, and HubTest's destructor does not clear
    // MatchLink, so they are removed before the counters go out of scope.
    MatchLink::Get() = {};
}

// Follows one switch through its phases: at 0.1 s the old screen is partly faded and still listed,
// by 0.3 s the new one has taken its place, and by 0.6 s the transition has ended. The two screens
// are never listed together at these points, and isInTransition covers both fades.
TEST_F(HubTest, ASwitchFadesOutBlocksTouchesAndShowsTheNextScreen) {
    UserInterface& hub = OpenHub();
    game.Step(0.5);
    int presses = 0;
    ButtonOf("LoginBack").AddListener([&] { ++presses; });

    hub.SwitchScreen(ScreenNames::LevelSelectionScreen);
    EXPECT_TRUE(hub.isInTransition);
    game.Step(0.1);
    game.Tap("LoginBack");
    EXPECT_EQ(presses, 0) << "the touch gate stands during a switch";
    EXPECT_NE(Shown(ScreenNames::Login), nullptr);
    EXPECT_LT(engine::Group(Shown(ScreenNames::Login)->node()).groupAlpha(), 1);

    game.Step(0.2);  // the fade-out ended: the map is fading in
    EXPECT_EQ(Shown(ScreenNames::Login), nullptr);
    ASSERT_NE(Shown(ScreenNames::LevelSelectionScreen), nullptr);
    EXPECT_TRUE(hub.isInTransition);
    game.Step(0.3);
    EXPECT_FALSE(hub.isInTransition);
    EXPECT_EQ(hub.previousScreen, ScreenNames::Login);
    EXPECT_FLOAT_EQ(engine::Group(Shown(ScreenNames::LevelSelectionScreen)->node()).groupAlpha(), 1);

    // The same kind of tap that was swallowed during the switch now gets through, which shows that
    // the touch gate was lifted again.
    int mapPresses = 0;
    ButtonOf("LevelSelectionScreenBack").AddListener([&] { ++mapPresses; });
    EXPECT_TRUE(game.Tap("LevelSelectionScreenBack"));
    EXPECT_EQ(mapPresses, 1);
}

TEST_F(HubTest, SwitchesToScreensWithoutTemplatesAreIgnored) {
    UserInterface& hub = OpenHub();
    game.Step(0.5);
    hub.SwitchScreen(ScreenNames::ChooseWarrior);
    // The request is refused within the call: no transition begins, so touches are not left
    // blocked waiting for a screen that cannot arrive.
    EXPECT_FALSE(hub.isInTransition);
    game.Step(0.5);
    EXPECT_NE(Shown(ScreenNames::Login), nullptr);
    EXPECT_EQ(hub.GetCurrentScreen(ScreenNames::ChooseWarrior), nullptr);
    EXPECT_EQ(hub.currentScreen, nullptr);
    EXPECT_EQ(hub.GetCurrentScreen(ScreenNames::Login), Shown(ScreenNames::Login));
}

TEST_F(HubTest, GameOverStopsGameTimeAndScreensStillSwitchOnRealTime) {
    UserInterface& hub = OpenHub();
    game.Step(0.5);  // the line-up has brought the results screen
    hub.SwitchScreen(ScreenNames::GameOver);
    // Game time stops at the call itself, before the fades. They still finish within 0.6 s, which
    // they could not do on scaled time.
    EXPECT_FLOAT_EQ(engine::clock().TimeScale(), 0);
    game.Step(0.6);
    EXPECT_NE(Shown(ScreenNames::GameOver), nullptr);
    EXPECT_FALSE(hub.isInTransition);
}

TEST_F(HubTest, PopupsSlideInStackAndRestoreTheTimeScaleWhenTheLastCloses) {
    UserInterface& hub = OpenHub();
    game.Step(0.5);
    engine::clock().SetTimeScale(0);  // the slides run on real time all the same

    hub.ShowPopup(ScreenNames::SettingPopup);
    BaseScreen* settings = OpenPopup(ScreenNames::SettingPopup);
    ASSERT_NE(settings, nullptr);
    // The popup is listed and placed off to the left before any frame runs. It is between -1800
    // and 0 after 0.3 s and in place by 0.65 s.
    EXPECT_FLOAT_EQ(settings->popupRoot().anchoredPosition().x(), -1800);
    game.Step(0.3);
    EXPECT_GT(settings->popupRoot().anchoredPosition().x(), -1800);
    EXPECT_LT(settings->popupRoot().anchoredPosition().x(), 0);
    game.Step(0.35);
    EXPECT_FLOAT_EQ(settings->popupRoot().anchoredPosition().x(), 0);

    hub.ShowPopup(ScreenNames::RateUS);
    game.Step(0.7);
    ASSERT_EQ(hub.OpenPopups().size(), 2u);
    EXPECT_EQ(hub.OpenPopups().back()->screenName(), ScreenNames::RateUS);

    int lowerPresses = 0;
    ButtonOf("SettingPopupClose").AddListener([&] { ++lowerPresses; });
    // The tap's result is not checked, since the button is covered; the listener's count tells
    // whether the press got through.
    game.Tap("SettingPopupClose");
    EXPECT_EQ(lowerPresses, 0) << "the upper popup covers the lower";

    // A closing popup stays in OpenPopups until its slide-out ends, between 0.3 and 0.7 s later,
    // so a caller that needs it gone has to wait.
    OpenPopup(ScreenNames::RateUS)->ClosePopup();
    game.Step(0.3);
    EXPECT_NE(OpenPopup(ScreenNames::RateUS), nullptr) << "still sliding out";
    game.Step(0.4);
    EXPECT_EQ(OpenPopup(ScreenNames::RateUS), nullptr);
    EXPECT_FLOAT_EQ(engine::clock().TimeScale(), 0) << "a popup is still open";

    OpenPopup(ScreenNames::SettingPopup)->ClosePopup();
    game.Step(0.7);
    EXPECT_TRUE(hub.OpenPopups().empty());
    // Outside a match the scale returns to 1, not to the 0 that was set before the first popup
    // opened.
    EXPECT_FLOAT_EQ(engine::clock().TimeScale(), 1);
}

// In a match the last popup to close gives back the match's pace, even when one opened over another that
// had stopped time.
TEST_F(HubTest, PopupsStackedInAMatchGiveBackItsPace) {
    UserInterface& hub = OpenHub();
    game.Step(0.5);
    // An engaged optional tells the hub that a match is running, which is what makes the last
    // close restore a pace other than plain 1.
    SetMatchProbe([] { return std::optional(RunningMatch{}); });
    engine::clock().SetTimeScale(1.4f);
    hub.ShowPopup(ScreenNames::SettingPopup);
    engine::clock().SetTimeScale(0);  // as a popup that pauses the match does
    // This one opens while time stands at 0. If each opening recorded the pace afresh, the last
    // close would bring back 0 instead of the 1.4 in force when the first popup opened.
    hub.ShowPopup(ScreenNames::RateUS);
    game.Step(0.7);
    OpenPopup(ScreenNames::RateUS)->ClosePopup();
    game.Step(0.7);
    OpenPopup(ScreenNames::SettingPopup)->ClosePopup();
    game.Step(0.7);
    // The probe is not part of the fixture, so it is cleared by hand to keep later tests from
    // seeing a running match.
    SetMatchProbe({});
    EXPECT_TRUE(hub.OpenPopups().empty());
    EXPECT_FLOAT_EQ(engine::clock().TimeScale(), 1.4f);
}

TEST_F(HubTest, APopupThatReplacesTheOthersFadesThemAway) {
    UserInterface& hub = OpenHub();
    game.Step(0.5);
    hub.ShowPopup(ScreenNames::SettingPopup);
    game.Step(0.7);
    hub.ShowPopup(ScreenNames::RateUS, {}, true);
    game.Step(0.1);
    // The replaced popup still counts as open while it fades: two are listed at 0.1 s, and only
    // the new one at 0.3 s.
    EXPECT_EQ(hub.OpenPopups().size(), 2u);
    game.Step(0.2);
    ASSERT_EQ(hub.OpenPopups().size(), 1u);
    EXPECT_EQ(hub.OpenPopups().front()->screenName(), ScreenNames::RateUS);
}

TEST_F(HubTest, SwitchingScreensLeavesPopupsOpen) {
    UserInterface& hub = OpenHub();
    game.Step(0.5);
    hub.ShowPopup(ScreenNames::SettingPopup);
    // The switch is asked for while the popup is still sliding in; the two run side by side and
    // neither cancels the other.
    hub.SwitchScreen(ScreenNames::LevelSelectionScreen);
    game.Step(1);
    EXPECT_NE(OpenPopup(ScreenNames::SettingPopup), nullptr);
    EXPECT_NE(Shown(ScreenNames::LevelSelectionScreen), nullptr);
}

TEST_F(HubTest, ASignInDuringASwitchSwitchesOnceToTheMap) {
    UserInterface& hub = OpenHub();
    game.Step(0.5);
    hub.hasAutoLoggedIn = true;
    // Giving touch input back is what acts on the pending sign-in. The flag is already false when
    // the call returns, so the same sign-in cannot start a second switch.
    hub.EnableDisableTouchInput(true, true);
    EXPECT_FALSE(hub.hasAutoLoggedIn);
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::LevelSelectionScreen), nullptr);
    EXPECT_EQ(hub.ShownScreens().size(), 1u);
}

TEST_F(HubTest, AResumeLoadsOnlyItsOwnLineUp) {
    PlayerSaveData model;
    model.isFTUECompleted = true;
    StorePlayer(model);
    SetReload(true);
    UserInterface& hub = OpenHub();
    game.Step(0.5);
    EXPECT_TRUE(hub.isReload);
    EXPECT_TRUE(hub.screenData.HasScreen(ScreenNames::Home));
    // GameOver and RateUS are there after an ordinary start, as the tests above use them; a resume
    // leaves them out.
    EXPECT_FALSE(hub.screenData.HasScreen(ScreenNames::GameOver));
    EXPECT_FALSE(hub.screenData.HasPopup(ScreenNames::RateUS));
}

TEST_F(HubTest, AStoreWithTheFirstStartMarkLoadsTheThirdLineUpAndSetsTheMark) {
    // A stored 0 is not the same as a missing key: a store without the key gets the line-up with
    // GameOver, this one gets the line-up with CollectionScreen.
    services->preferences().SetInt("ISFIRSTTIMESTART", 0);
    UserInterface& hub = OpenHub();
    game.Step(0.5);
    EXPECT_TRUE(hub.screenData.HasScreen(ScreenNames::CollectionScreen));
    EXPECT_TRUE(hub.screenData.HasPopup(ScreenNames::RateUS));
    EXPECT_FALSE(hub.screenData.HasScreen(ScreenNames::GameOver));
    EXPECT_EQ(services->preferences().GetInt("ISFIRSTTIMESTART", -1), 1);
}

TEST_F(HubTest, TheShopTableParsesUntilARepeatedKey) {
    UserInterface& hub = OpenHub();
    // The first line gives the headers; each later line is stored as its id and the remaining
    // cells. B1 gives 99 and 500, and B2 keeps its empty price as an empty string, so the columns
    // stay aligned. The second B1 ends the parsing: the first B1 keeps its values and B3 is never
    // reached, leaving two entries.
    hub.InitBundles("id,price,coins\nB1,99,500\nB2,,7\nB1,1,1\nB3,2,2\n");
    EXPECT_EQ(hub.bundleHeaders, (std::vector<QString>{"id", "price", "coins"}));
    ASSERT_EQ(hub.bundleValues.size(), 2u);
    EXPECT_EQ(hub.bundleValues[0].second, (std::vector<QString>{"99", "500"}));
    EXPECT_EQ(hub.bundleValues[1].second, (std::vector<QString>{"", "7"}));
}

}  // namespace
}  // namespace shell_test
