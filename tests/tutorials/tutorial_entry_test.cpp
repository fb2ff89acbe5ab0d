// The way into the tutorial match by taps: the offer declined and accepted, the start screen's cut-scene and
// its start button, and a clip that cannot be played.
#include <QQuickItem>

#include "first_run_fixture.h"
#include "match/game_controller.h"
#include "match/user_data.h"
#include "shell/user_interface.h"
#include "tutorials/entry/tutorial_entry.h"

namespace tutorials_test {
namespace {

class TutorialEntryTest : public FirstRunTest {
protected:
    void OpenHome() {
        Launch();
        ASSERT_TRUE(WaitForScreen(ScreenNames::Login));
        game.Step(1);
    }
    // Returns null while the start screen is not shown, so the tests call it after WaitForScreen
    // and assert the result.
    FtueStartScreen* StartScreen() const {
        for (BaseScreen* screen : UserInterface::instance()->ShownScreens())
            if (auto* start = dynamic_cast<FtueStartScreen*>(screen)) return start;
        return nullptr;
    }
};

TEST_F(TutorialEntryTest, DecliningTheOfferClosesItAndLeavesTheScreenBelow) {
    OpenHome();
    // The offer is opened as a popup over Login, not by a screen switch, which is why Login must
    // still be showing once the popup has closed.
    UserInterface::instance()->ShowPopup(ScreenNames::TutorialPopupScreen, {}, true);
    game.Step(1);
    ASSERT_TRUE(game.Tap("tutorialNo"));
    game.Step(1.5);
    EXPECT_TRUE(UserInterface::instance()->OpenPopups().empty());
    EXPECT_TRUE(ShowsScreen(ScreenNames::Login));
}

TEST_F(TutorialEntryTest, AcceptingPlaysTheCutSceneAndThenOffersStart) {
    OpenHome();
    UserInterface::instance()->ShowPopup(ScreenNames::TutorialPopupScreen, {}, true);
    game.Step(1);
    ASSERT_TRUE(game.Tap("tutorialYes"));
    ASSERT_TRUE(WaitForScreen(ScreenNames::FtueScreen, 3));
    FtueStartScreen* start = StartScreen();
    ASSERT_TRUE(start);
    // Two seconds give a button that does not wait for the clip the time to appear and fail the
    // check.
    game.Step(2);
    EXPECT_FALSE(game.Find("tutorialStart")) << "the start waits for the clip";
    // The button comes in two stages: the screen's flag turns true first, and the item can be
    // found up to 2 s later.
    ASSERT_TRUE(game.WaitUntil([&] { return start->startButtonShown(); }, 40));
    ASSERT_TRUE(game.StepUntil([&] { return game.Find("tutorialStart"); }, 2));
    EXPECT_TRUE(UserInterface::instance()->playerSaveData().isCutSceneWatched);

    // The model is a copy, so the new name counts only once it is handed back. That happens before
    // the tap, so that the later check shows whether starting the tutorial overwrote it.
    PlayerSaveData model = UserInterface::instance()->playerSaveData();
    model._name = "Maya";
    UserInterface::instance()->SetPlayerSaveData(model);
    ASSERT_TRUE(game.Tap("tutorialStart"));
    // No game time is stepped between the tap and these checks, so the opponent and the level mode
    // must be set by the tap itself, ahead of the level's opening.
    EXPECT_EQ(UserData::opponentList.size(), 1u);
    EXPECT_EQ(UserData::opponentList.front().oppoWarriorType, WarriorType::Red);
    EXPECT_EQ(UserData::levelModeSelected, LevelMode::TwoPlayer);
    EXPECT_EQ(UserInterface::instance()->playerSaveData()._name, "Maya")
        << "the tutorial keeps the player's name";
    EXPECT_FALSE(UserInterface::instance()->playerSaveData().turnTime.isEmpty());
    EXPECT_TRUE(game.StepUntil([] { return GameController::instance() != nullptr; }, 30))
        << "the tutorial's level opens";
}

TEST_F(TutorialEntryTest, AClipThatCannotPlayLeavesTheStartButtonAllTheSame) {
    OpenHome();
    UserInterface::instance()->SwitchScreen(ScreenNames::FtueScreen);
    ASSERT_TRUE(WaitForScreen(ScreenNames::FtueScreen, 3));
    FtueStartScreen* start = StartScreen();
    ASSERT_TRUE(start);
    // The expectation is set up before the call that provokes the warning.
    test::ExpectWarning missing("There is no video");
    start->clipForTest("video/none");
    // A failed clip must end in the same two stages as a played one: the flag, then the button.
    ASSERT_TRUE(game.WaitUntil([&] { return start->startButtonShown(); }, 20));
    EXPECT_TRUE(game.StepUntil([&] { return game.Find("tutorialStart"); }, 2));
}

}  // namespace
}  // namespace tutorials_test
