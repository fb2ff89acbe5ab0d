// The hamburger, the pause menu and the help screen, by taps on the hub with the match's screens.
#include <QQuickItem>

#include "engine/core/clock.h"
#include "engine/runtime/input.h"
#include "engine/runtime/templates.h"
#include "match/user_data.h"
#include "obstacles/resume/rewind_data.h"
#include "presentation/pause/help_screen.h"
#include "presentation/pause/pause_hud.h"
#include "presentation/pause/pause_screen.h"
#include "shell/hub_fixture.h"
#include "shell/user_interface.h"

namespace {

// Drives the pause menus through named taps and stepped game time, then checks the screens shown,
// the label texts and the stored player data. A test calls Open first: it stores a player, builds
// the managers and the scene, switches to the game screen and finds the hamburger that the later
// steps rely on. Steps between taps give slides and screen changes time to finish, and a shorter
// step catches one midway. The match choices in UserData, the clock and the turn history are
// reached globally, not through the fixture, so a test sets them itself.
class PauseMenuTest : public shell_test::HubTest {
protected:
    // The player is stored before the managers are made, so that they find this save. In the tests
    // below quality 5 reads "Hi", 4 reads "Lo", and 7 is a level that is neither.
    void Open(int quality = 5) {
        PlayerSaveData model;
        model.isFTUECompleted = true;
        model.oftueGameCompleted = true;
        model.QualitySettings = quality;
        StorePlayer(model);
        managers = engine::Instantiate("CoreManagers");
        scene = engine::Instantiate("PauseHubFixture");
        game.Step(0.5);
        UserInterface::instance()->SwitchScreen(ScreenNames::GameScreen);
        game.Step(0.5);
        hamburger = scene.GetInChildren<PauseHud>();
    }
    // Returns a copy, so call it again after a tap: a copy taken earlier does not show the change.
    PlayerSaveData Model() const { return UserInterface::instance()->playerSaveData(); }
    engine::Widget Item(const char* id) const { return engine::Widget(engine::Node(game.Find(id))); }

    QString Text(const char* id) const { return engine::Label(engine::Node(game.Find(id))).text(); }

    // Null until Open has found it in the scene; the test does not own it.
    PauseHud* hamburger = nullptr;
    engine::Node managers;
    // Runs before the base fixture is torn down, so the managers go while the base's own members
    // still exist.
    ~PauseMenuTest() override { managers.Destroy(); }
};

TEST_F(PauseMenuTest, TheHamburgerOpensAndTheTintOrASecondTapClosesIt) {
    Open();
    ASSERT_TRUE(game.Tap("hamburgerButton"));
    game.Step(0.5);
    EXPECT_TRUE(hamburger->isOpen());
    EXPECT_NEAR(Item("pauseButton").anchoredPosition().x(), -330, 1);
    ASSERT_TRUE(game.Tap("blackTint"));
    game.Step(0.5);
    EXPECT_FALSE(hamburger->isOpen());
    EXPECT_FALSE(game.Find("helpButton")) << "the closed menu parks its buttons off the screen";

    ASSERT_TRUE(game.Tap("hamburgerButton"));
    // Still turning: a second tap does nothing.
    game.Step(0.1);
    game.Tap("hamburgerButton");
    EXPECT_TRUE(hamburger->isOpen());
    // With the 0.1 s above, 0.6 s have passed since the opening tap, so the turn is over and the
    // same tap now closes the menu.
    game.Step(0.5);
    ASSERT_TRUE(game.Tap("hamburgerButton"));
    game.Step(0.5);
    EXPECT_FALSE(hamburger->isOpen());
}

// Back in a match shuts an open menu as the hamburger does; else it opens the pause menu, where it leaves
// the quit confirmation for the options and the options for the match, as their buttons do.
TEST_F(PauseMenuTest, BackShutsTheMenuOrOpensThePauseMenuAndStepsBackOutOfIt) {
    Open();
    ASSERT_TRUE(game.Tap("hamburgerButton"));
    game.Step(0.5);
    engine::PressBack();
    game.Step(0.5);
    EXPECT_FALSE(hamburger->isOpen());
    EXPECT_FALSE(Shown(ScreenNames::PauseScreen));

    engine::PressBack();
    game.Step(1);
    ASSERT_TRUE(Shown(ScreenNames::PauseScreen));
    ASSERT_TRUE(game.Tap("quitButton"));
    game.Step(1);
    ASSERT_TRUE(game.Find("yesQuitButton"));
    engine::PressBack();
    game.Step(1);
    EXPECT_FALSE(game.Find("yesQuitButton"));
    EXPECT_TRUE(Shown(ScreenNames::PauseScreen));
    engine::PressBack();
    game.Step(1);
    EXPECT_TRUE(Shown(ScreenNames::GameScreen));
    EXPECT_FALSE(Shown(ScreenNames::PauseScreen));
}

TEST_F(PauseMenuTest, ThePauseMenuRunsTheMatchAtNormalSpeedAndSwitchesTheSettings) {
    Open();
    // Starts away from normal speed, so that the 1 checked below proves a reset and not just the
    // default.
    engine::clock().SetTimeScale(1.4f);
    game.Tap("hamburgerButton");
    game.Step(0.5);
    ASSERT_TRUE(game.Tap("Settings"));
    game.Step(1);
    ASSERT_TRUE(Shown(ScreenNames::PauseScreen));
    EXPECT_FALSE(hamburger->isOpen());
    EXPECT_FLOAT_EQ(engine::clock().TimeScale(), 1);
    EXPECT_EQ(Text("qualityText"), "Hi");

    ASSERT_TRUE(game.Tap("sfxToggle"));
    game.Step(0.2);
    EXPECT_TRUE(Model().sfxMuted);
    EXPECT_EQ(Text("sfxText"), "Off");
    game.Step(1);
    ASSERT_TRUE(game.Tap("qualityToggle"));
    game.Step(0.2);
    // One tap takes the 5 stored by Open to 4.
    EXPECT_EQ(Model().QualitySettings, 4);
    EXPECT_EQ(Text("qualityText"), "Lo");
    // The search asks only that each name was recorded at least once, so other events and their
    // order do not matter.
    const auto events = shell_test::AnalyticsEvents(*services);
    EXPECT_NE(std::find(events.begin(), events.end(), "SFX_Set_MainMenu"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "Graphics_Set_MainMenu"), events.end());

    ASSERT_TRUE(game.Tap("Resume"));
    game.Step(1);
    EXPECT_TRUE(Shown(ScreenNames::GameScreen));
}

TEST_F(PauseMenuTest, AnUnknownGraphicsLevelReadsLowAndItsFirstTapSetsTheLowLevel) {
    Open(7);
    hamburger->OpenPauseScreen(false);
    game.Step(1);
    EXPECT_EQ(Text("qualityText"), "Lo");
    ASSERT_TRUE(game.Tap("qualityToggle"));
    game.Step(0.2);
    // From 7 the tap stores 4 and not 5, although the label already read "Lo".
    EXPECT_EQ(Model().QualitySettings, 4);
}

TEST_F(PauseMenuTest, OpenedForQuittingItShowsTheQuitPanelAndCancelGoesBackToTheOptions) {
    Open();
    hamburger->OpenPauseScreen(true);
    game.Step(1);
    // The cast gives null both when the screen is not shown and when it is of another type, so the
    // assertion covers both.
    auto* pause = dynamic_cast<PauseScreen*>(Shown(ScreenNames::PauseScreen));
    ASSERT_TRUE(pause);
    EXPECT_TRUE(pause->quitPanelShown());
    EXPECT_TRUE(game.Find("Leave"));
    ASSERT_TRUE(game.Tap("Stay"));
    game.Step(0.6);
    EXPECT_FALSE(pause->quitPanelShown());
    EXPECT_TRUE(game.Find("Resume"));
    // Plants a match that can be rewound, with two blank snapshots, so that the checks after
    // "Leave" have something to see cleared. No step follows that tap, so the clearing has to
    // happen within the tap itself.
    UserInterface::instance()->isRewind = true;
    TurnHistory::Instance().entries.assign(2, ReWindData{});
    game.Tap("Quit");
    game.Step(0.6);
    ASSERT_TRUE(game.Tap("Leave"));
    // The quit match can no longer be rewound, before the slide has ended: its snapshots are gone.
    EXPECT_FALSE(UserInterface::instance()->isRewind);
    EXPECT_TRUE(TurnHistory::Instance().entries.empty());
}

TEST_F(PauseMenuTest, HelpExplainsTheBattlefieldOfTheMatch) {
    Open();
    UserData::battlefieldSelected = Battlefield::Himalaya;
    UserData::levelModeSelected = LevelMode::TwoPlayer;
    ASSERT_TRUE(game.Tap("hamburgerButton"));
    game.Step(0.5);
    ASSERT_TRUE(game.Tap("Help"));
    game.Step(1);
    auto* help = dynamic_cast<HelpScreen*>(Shown(ScreenNames::HelpScreen));
    ASSERT_TRUE(help);
    EXPECT_EQ(help->shownLayout(), "Himalaya Pass");
    // A right title over an empty board would still fail here.
    EXPECT_GT(engine::Widget(engine::Node(game.Find("animator"))).Get("cells").toList().size(), 20);
    game.Step(1);
    EXPECT_FLOAT_EQ(engine::clock().TimeScale(), 1);
    ASSERT_TRUE(game.Tap("Got it"));
    game.Step(1);
    EXPECT_TRUE(Shown(ScreenNames::GameScreen));
    // The choice is static and not tied to the fixture's lifetime, so Dandak is put back.
    UserData::battlefieldSelected = Battlefield::Dandak;
}

TEST_F(PauseMenuTest, AThreePlayerCircuitMatchShowsTheHelpLarger) {
    Open();
    UserData::levelModeSelected = LevelMode::ThreePlayer;
    UserData::layoutSelected = LayoutType::Circuit;
    hamburger->OpenHelpScreen();
    game.Step(1);
    // 1080 enlarged by 1.05 is 1134, met to within 1.
    EXPECT_NEAR(Item("root").size().x(), 1080 * 1.05f, 1);
    UserData::layoutSelected = LayoutType::YLayout;
}

}  // namespace
