// A new player's first run through the real scenes, on an empty data folder, by taps alone: the login as a
// guest, the first match's set-up, and the screens that follow it as far as they are built.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QQuickItem>
#include <set>

#include "core/dev_settings.h"
#include "dice/match_dice.h"
#include "engine/runtime/scene.h"
#include "first_run_fixture.h"
#include "liveops/booster_manager.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/user_data.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/player_ui.h"
#include "presentation/hud/power_slot.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"

namespace tutorials_test {
namespace {

TEST_F(FirstRunTest, TheGuestGoesFromTheLoginIntoTheFirstMatchOnThar) {
    Launch();
    ASSERT_TRUE(WaitForScreen(ScreenNames::Login));
    game.Step(1);
    ASSERT_TRUE(game.Tap("guestLoginButton"));
    ASSERT_TRUE(game.StepUntil([] { return UserData::battlefieldSelected == Battlefield::Thar; }, 5));

    EXPECT_EQ(UserData::layoutSelected, LayoutType::Circuit);
    EXPECT_EQ(UserData::levelModeSelected, LevelMode::TwoPlayer);
    EXPECT_EQ(UserData::selectedLightSettings, DayNight::Day);
    EXPECT_NE(UserData::warriorTypeChoosen, WarriorType::Red) << "the first match's bot is Red";
    ASSERT_TRUE(UserData::leveldetails);
    EXPECT_FALSE(UserData::leveldetails->isBonusLevel);
    const PlayerSaveData model = UserInterface::instance()->playerSaveData();
    EXPECT_EQ(model._name, "You");
    EXPECT_TRUE(QDateTime::fromString(model.turnTime, Qt::ISODateWithMs).isValid())
        << "the turn start is recorded, or the first match counts as lost at once";

    // The pre-match screen starts the level when it is there; without it the level opens straight away.
    if (Registered(ScreenNames::Loading)) {
        ASSERT_TRUE(WaitForScreen(ScreenNames::Loading));
    }
    ASSERT_TRUE(game.StepUntil([] { return GameController::instance() != nullptr; }, 30))
        << "the first match's level never opened";
}

TEST_F(FirstRunTest, OfflineTheFirstMatchIsSetUpWithoutATurnStart) {
    Launch({"--offline"});
    ASSERT_TRUE(WaitForScreen(ScreenNames::Login));
    game.Step(1);
    ASSERT_TRUE(game.Tap("guestLoginButton"));
    ASSERT_TRUE(game.StepUntil([] { return UserData::battlefieldSelected == Battlefield::Thar; }, 5));
    EXPECT_EQ(UserInterface::instance()->playerSaveData()._name, "You");
    EXPECT_TRUE(UserInterface::instance()->playerSaveData().turnTime.isEmpty());
    EXPECT_TRUE(game.StepUntil([&] { return game.Find("Internet Required") != nullptr; }, 10))
        << "the toast says why";
}

}  // namespace
}  // namespace tutorials_test

namespace tutorials_test {
namespace {

// During the first match neither the login nor the pre-match screen is left under the board, where a tap
// could start the search for a match again.
TEST_F(FirstRunTest, NoMenuControlLiesUnderTheFirstMatch) {
    ASSERT_TRUE(ReachFirstMatch());
    game.Step(3);
    EXPECT_FALSE(ShowsScreen(ScreenNames::Login));
    EXPECT_FALSE(ShowsScreen(ScreenNames::Loading));
}

// The profile's favourites count a match as it starts, two frames after its set-up, while the screen is
// still dark: the first one makes its arena and warrior the favourites.
TEST_F(FirstRunTest, TheFirstMatchCountsItsArenaAndWarriorAsItStarts) {
    ASSERT_TRUE(ReachFirstMatch());
    game.Step(0.05);
    const PlayerSaveData model = UserInterface::instance()->playerSaveData();
    EXPECT_EQ(model.GetFavBattlefield(), Battlefield::Thar);
    EXPECT_EQ(model.GetFavWarriore(), UserData::warriorTypeChoosen);
}

}  // namespace
}  // namespace tutorials_test

namespace tutorials_test {
namespace {

// A player who lets every turn run out loses the first match. The results must lie over the level, which
// stays loaded beneath them, so that Continue leads on to the profile editor; and the login, which would
// start a new first match, never comes back, in this run or the next.
TEST_F(FirstRunTest, AFirstMatchLostByTimeLeadsFromItsResultsToTheProfileEditor) {
    ASSERT_TRUE(ReachFirstMatch());
    // The tips are closed as they come, and the first roll's tip by its throw; nothing else is tapped.
    bool timedOut = false;
    for (int half = 0; half < 1800 && UserData::gamestate == UserData::GameState::NA; ++half) {
        game.Step(0.5);
        timedOut = timedOut || Shows("Time's up!");
        if (AnswerHelpTip()) continue;
        // The first card's tip holds the turn's time until its card is played: the one way on from there.
        if (GameHUD* hud = GameHUD::instance;
            hud && hud->powerFtueRunning() && !game.Find("continueButton")) {
            if (!game.Tap("useButton"))
                for (PowerSlot* slot : hud->humanPanel()->playerPowers)
                    if (slot->isPlayable()) {
                        slot->PowerCardClicked();
                        break;
                    }
            continue;
        }
        if (QQuickItem* box = game.Find("dialogueCanvasGroup"); !box || box->opacity() < 0.99) continue;
        auto* dice = dynamic_cast<MatchDice*>(GameController::instance()->activeDice);
        if (!game.Tap("continueButton") && dice && dice->interactable) dice->Tap();
    }
    const bool ended = UserData::gamestate != UserData::GameState::NA;
    ASSERT_TRUE(ended) << "the first match never ended";
    EXPECT_TRUE(timedOut);
    EXPECT_FALSE(ShowsScreen(ScreenNames::Login));
    ASSERT_TRUE(WaitForScreen(ScreenNames::GameOver, 10));
    ASSERT_TRUE(game.StepUntil([&] { return Shows("resultsContinue"); }, 10));
    ASSERT_TRUE(game.Tap("resultsContinue"));
    ASSERT_TRUE(WaitForScreen(ScreenNames::ProfileEdit, 10)) << "Continue on the results did nothing";
    EXPECT_EQ(GameController::instance(), nullptr) << "the level is unloaded";

    Relaunch();
    ASSERT_TRUE(WaitForScreen(ScreenNames::ProfileEdit, 10));
    EXPECT_FALSE(ShowsScreen(ScreenNames::Login));
}

}  // namespace
}  // namespace tutorials_test

namespace tutorials_test {
namespace {

class FirstRunByTapsTest : public FirstRunTest {
protected:
    // Plays the running match by taps alone: every tip is closed by its continue button and every roll is
    // the dice button's; a warrior choice is left to run out of time. True once the match has ended.
    bool PlayMatchByTaps() {
        for (int half = 0; half < 2400 && UserData::gamestate == UserData::GameState::NA; ++half) {
            game.Step(0.5);
            if (AnswerHelpTip()) continue;
            if (QQuickItem* box = game.Find("dialogueCanvasGroup"); box && box->opacity() > 0.99)
                if (game.Tap("continueButton")) continue;
            if (QQuickItem* dice = game.Find("diceButton"); dice && dice->isEnabled()) game.Tap("diceButton");
        }
        return UserData::gamestate != UserData::GameState::NA;
    }
    // Waits for the control, and for the screen that holds it to have settled, and taps it.
    bool TapWhenShown(const QString& control, double seconds = 10) {
        if (!game.StepUntil([&] { return Shows(control); }, seconds)) return false;
        game.Step(1);
        return game.Tap(control);
    }
};

TEST_F(FirstRunByTapsTest, ANewPlayerGoesFromTheLoginThroughTheFirstMatchToTharsFirstLevelByTaps) {
    Launch();
    ASSERT_TRUE(WaitForScreen(ScreenNames::Login));
    game.Step(1);
    ASSERT_TRUE(game.Tap("guestLoginButton"));
    ASSERT_TRUE(WaitForScreen(ScreenNames::Loading));
    ASSERT_TRUE(game.StepUntil([] { return GameController::instance() != nullptr; }, 30));
    ASSERT_TRUE(PlayMatchByTaps()) << "the first match never ended";
    const auto& flags = UserInterface::instance()->runTimeData()->ftueClass;
    EXPECT_TRUE(flags.firstMatchStartFtue && flags.firstDiceFtue);

    ASSERT_TRUE(WaitForScreen(ScreenNames::GameOver));
    ASSERT_TRUE(TapWhenShown("resultsContinue"));
    ASSERT_TRUE(WaitForScreen(ScreenNames::ProfileEdit));
    ASSERT_TRUE(TapWhenShown("saveButton"));
    ASSERT_TRUE(WaitForScreen(ScreenNames::LevelSelectionScreen));

    // The map's welcome, then the starting gold in the start chest.
    ASSERT_TRUE(TapWhenShown("continueButton")) << "the map's tip never came";
    ASSERT_TRUE(TapWhenShown("continueButton")) << "the starting gold's page never came";
    ASSERT_TRUE(WaitForScreen(ScreenNames::Reward, 5)) << "no start chest";
    ASSERT_TRUE(game.StepUntil([&] { return Shows("Tap to continue"); }, 10)) << "the chest never opened";
    ASSERT_TRUE(game.Tap("rewardContinue"));
    ASSERT_TRUE(WaitForScreen(ScreenNames::LevelSelectionScreen));
    EXPECT_TRUE(UserInterface::instance()->runTimeData()->ftueClass.firstStartFtue);

    // Thar's first level: the arena, the day, the road's first level, the warrior's start.
    ASSERT_TRUE(TapWhenShown("arenaThar"));
    ASSERT_TRUE(TapWhenShown("arenaDay"));
    ASSERT_TRUE(WaitForScreen(ScreenNames::LevelRoadScreen));
    ASSERT_TRUE(TapWhenShown("1"));
    ASSERT_TRUE(WaitForScreen(ScreenNames::ChooseWarrior));
    ASSERT_TRUE(TapWhenShown("warriorStart"));
    ASSERT_TRUE(WaitForScreen(ScreenNames::Loading));
    ASSERT_TRUE(game.StepUntil([] { return GameController::instance() != nullptr; }, 30));
    ASSERT_TRUE(PlayMatchByTaps()) << "Thar's first level never ended";
    ASSERT_TRUE(WaitForScreen(ScreenNames::GameOver));
    ASSERT_TRUE(TapWhenShown("resultsContinue"));
    EXPECT_TRUE(game.StepUntil([&] { return !ShowsScreen(ScreenNames::GameOver); }, 10));
    EXPECT_FALSE(ShowsScreen(ScreenNames::Login));
}

// The game closed at each step of the first run opens again where the player can go on: the first match
// resumes, its results give way to the profile editor, and the map's welcome comes again until its gold
// has been granted, which is never granted twice.
TEST_F(FirstRunByTapsTest, ClosedAtAnyStepOfTheFirstRunTheGameGoesOnFromWhereItWas) {
    Launch();
    ASSERT_TRUE(WaitForScreen(ScreenNames::Login));
    Relaunch();
    ASSERT_TRUE(WaitForScreen(ScreenNames::Login)) << "closed at the login";
    ASSERT_TRUE(TapWhenShown("guestLoginButton"));
    ASSERT_TRUE(game.StepUntil([] { return GameController::instance() != nullptr; }, 30));
    game.Step(20);

    Relaunch();
    ASSERT_TRUE(game.StepUntil([] { return GameController::instance() != nullptr; }, 30))
        << "closed in the first match, it did not resume";
    EXPECT_FALSE(ShowsScreen(ScreenNames::Login));
    ASSERT_TRUE(PlayMatchByTaps());
    ASSERT_TRUE(WaitForScreen(ScreenNames::GameOver));

    Relaunch();
    ASSERT_TRUE(WaitForScreen(ScreenNames::ProfileEdit)) << "closed on the first match's results";
    Relaunch();
    ASSERT_TRUE(WaitForScreen(ScreenNames::ProfileEdit)) << "closed on the profile editor";
    ASSERT_TRUE(TapWhenShown("saveButton"));
    ASSERT_TRUE(WaitForScreen(ScreenNames::LevelSelectionScreen));
    ASSERT_TRUE(game.StepUntil([&] { return Shows("continueButton"); }, 10));

    Relaunch();
    ASSERT_TRUE(WaitForScreen(ScreenNames::LevelSelectionScreen)) << "closed on the map's welcome";
    ASSERT_TRUE(TapWhenShown("continueButton")) << "the welcome did not come again";
    ASSERT_TRUE(TapWhenShown("continueButton"));
    ASSERT_TRUE(WaitForScreen(ScreenNames::Reward, 5));
    const int coins = BoosterManager::instance()->GetCoinCount();

    Relaunch();
    ASSERT_TRUE(WaitForScreen(ScreenNames::LevelSelectionScreen)) << "closed in the start chest";
    game.Step(10);
    EXPECT_FALSE(ShowsScreen(ScreenNames::Reward)) << "the gold is granted twice";
    EXPECT_EQ(BoosterManager::instance()->GetCoinCount(), coins);
    EXPECT_TRUE(TapWhenShown("arenaThar")) << "the map does not take taps";
}

}  // namespace
}  // namespace tutorials_test

namespace tutorials_test {
namespace {

// The rival the pre-match screen names is the one the first match's HUD shows, from its first turn to its
// end, and after the game was closed and the match resumed.
TEST_F(FirstRunTest, TheFirstMatchKeepsTheRivalThePreMatchScreenNamed) {
    ASSERT_TRUE(ReachFirstMatch());
    ASSERT_FALSE(UserData::opponentList.empty());
    const QString named = UserData::opponentList.front().oppoName;
    auto shown = [] {
        for (const PlayerUI* panel : engine::FindAll<PlayerUI>())
            if (panel->GetPlayerController() && panel->GetPlayerController()->isPlayerBot())
                return panel->shownName();
        return QString();
    };
    ASSERT_TRUE(game.StepUntil([&] { return !shown().isEmpty(); }, 20));
    std::set<QString> names;
    auto play = [&](int halves) {
        for (int half = 0; half < halves && UserData::gamestate == UserData::GameState::NA; ++half) {
            game.Step(0.5);
            names.insert(shown());
            if (AnswerHelpTip()) continue;
            if (QQuickItem* box = game.Find("dialogueCanvasGroup"); box && box->opacity() > 0.99)
                if (game.Tap("continueButton")) continue;
            if (QQuickItem* dice = game.Find("diceButton"); dice && dice->isEnabled()) game.Tap("diceButton");
        }
    };
    play(60);
    Relaunch();
    ASSERT_TRUE(game.StepUntil([&] { return GameController::instance() && !shown().isEmpty(); }, 30));
    play(2400);
    EXPECT_EQ(names, std::set<QString>{named});
}

}  // namespace
}  // namespace tutorials_test
