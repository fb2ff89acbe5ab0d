// Faults the soak found, each kept from coming back by the shortest way to it.
#include <QCoreApplication>
#include <cstdio>

#include "app/scenes.h"
#include "core/common_utilities.h"
#include "engine/runtime/input.h"
#include "engine/runtime/scene.h"
#include "liveops/midgame/mid_game_offer.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/user_data.h"
#include "platform/services.h"
#include "powers/handler/card_hud.h"
#include "presentation/hud/game_hud.h"
#include "presentation/hud/hud_cards.h"
#include "presentation/pause/pause_hud.h"
#include "shell/user_interface.h"
#include "soak_fixture.h"
#include "tools/simulation.h"
#include "tutorials/entry/tutorial_match_start.h"

namespace soak {
namespace {

// The hub's popups open over the level scene, so a lost connection in a match can be mended by a tap.
TEST_F(SoakTest, TheLostConnectionPopupOfAMatchTakesTheReconnectTap) {
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(PlayAsGuest());
    game->Step(10);
    start.services->SetReachable(false);
    CommonUtilities::CheckInternetConnectionInGame(false);
    ASSERT_TRUE(game->StepUntil([&] { return game->Find("reconnectButton"); }, 10));
    start.services->SetReachable(true);
    ASSERT_TRUE(game->Tap("reconnectButton"));
    EXPECT_TRUE(game->StepUntil([&] { return !game->Find("reconnectButton"); }, 10)) << Describe();
}

// Once a match has ended, its menu opens neither help nor pause under the results, which would lead back
// into the finished match and leave the player there.
TEST_F(SoakTest, AFinishedMatchOpensNoMenuUnderItsResults) {
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(PlayAsGuest());
    game->Step(2);
    PauseHud* menu = engine::FindFirst<PauseHud>();
    ASSERT_TRUE(menu);
    GameController::instance()->GameOver(false, false);
    menu->OpenHelpScreen();
    menu->OpenPauseScreen(false);
    game->Step(1);
    EXPECT_FALSE(Shows(ScreenNames::HelpScreen));
    EXPECT_FALSE(Shows(ScreenNames::PauseScreen));
    EXPECT_TRUE(ReachMap()) << Describe();
}

// The social links of the settings were opened for real, which the test platform refuses with a warning
// that failed a long random run: the soak's game records a tapped link instead.
TEST_F(SoakTest, ATappedLinkIsRecordedWithoutABrowser) {
    ASSERT_TRUE(Launch());
    EXPECT_TRUE(start.services->links().Open("https://tolvane.example/discord"));
}

// A match resumed after a kill and then lost offers a rewind; the way to the map gives it up, as a player
// who wants the map does (the soak once waited there for good).
TEST_F(SoakTest, TheRewindOfferOfALostMatchIsGivenUpOnTheWayToTheMap) {
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(PlayAsGuest());
    ASSERT_TRUE(ReachMap()) << Describe();
    UserData::gamestate = UserData::GameState::LOST;
    UserInterface::instance()->SwitchScreen(ScreenNames::ReWind);
    ASSERT_TRUE(game->StepUntil([&] { return game->Find("giveUpButton"); }, 5)) << Describe();
    EXPECT_TRUE(ReachMap(120)) << Describe();
}

// A load given up (here from the lost-connection popup, after its level had set its match up) left the flag
// of the abort standing once its level was gone; the next level to start took it for its own and set nothing
// up: a game screen with no match that no control led out of.
TEST_F(SoakTest, ALoadGivenUpAfterItsLevelStartedLeavesTheNextMatchItsSetUp) {
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(PlayAsGuest());
    ASSERT_TRUE(ReachMap()) << Describe();
    // The map's welcome and its start chest come first.
    const auto tapWhenShown = [&](const char* name) {
        return game->StepUntil(
            [&] {
                if (game->Tap(name)) return true;
                if (!game->Tap("continueButton")) game->Tap("rewardContinue");
                return false;
            },
            30);
    };
    ASSERT_TRUE(tapWhenShown("arenaThar")) << Describe();
    ASSERT_TRUE(tapWhenShown("arenaDay")) << Describe();
    ASSERT_TRUE(game->StepUntil([] { return Shows(ScreenNames::LevelRoadScreen); }, 10)) << Describe();
    game->Step(1);
    ASSERT_TRUE(game->Tap("1")) << Describe();
    ASSERT_TRUE(game->StepUntil([] { return Shows(ScreenNames::ChooseWarrior); }, 10)) << Describe();
    ASSERT_TRUE(tapWhenShown("warriorStart")) << Describe();
    ASSERT_TRUE(game->StepUntil([] { return GameController::instance() && Shows(ScreenNames::Loading); }, 60))
        << Describe();
    start.services->SetReachable(false);
    CommonUtilities::CheckInternetConnectionInGame();
    ASSERT_TRUE(tapWhenShown("goBackButton")) << Describe();
    start.services->SetReachable(true);
    ASSERT_TRUE(game->StepUntil([] { return Shows(ScreenNames::ChooseWarrior); }, 10)) << Describe();
    game->Step(1);
    ASSERT_TRUE(game->Tap("warriorStart")) << Describe();
    EXPECT_TRUE(game->StepUntil(
        [] { return GameController::instance() && !GameController::instance()->ActiveSeats().empty(); }, 60))
        << Describe();
}

// The pause's quit leads to the map even from a level that set no match up.
TEST_F(SoakTest, ThePauseQuitsALevelWithoutAMatchToTheMap) {
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(PlayAsGuest());
    ASSERT_TRUE(ReachMap()) << Describe();
    UserInterface::instance()->isCancelled = true;  // what an aborted load tells the level it made
    StartTutorialMatch();
    ASSERT_TRUE(game->StepUntil([] { return Shows(ScreenNames::GameScreen); }, 30)) << Describe();
    ASSERT_FALSE(GameController::instance());
    engine::PressBack();
    for (const char* name : {"quitButton", "yesQuitButton"}) {
        game->Step(1);
        ASSERT_TRUE(game->Tap(name)) << name << ", " << Describe();
    }
    EXPECT_TRUE(game->StepUntil([] { return Shows(ScreenNames::LevelSelectionScreen); }, 30)) << Describe();
}

// A bot's pawn choice waits a moment; a turn that moved on meanwhile leaves it nothing to choose from.
TEST_F(SoakTest, ABotChoiceLeftWithNothingToMoveMovesNothing) {
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(PlayAsGuest());
    for (PlayerController* seat : GameController::instance()->ActiveSeats()) seat->CheckBotPriority({});
    game->Step(1);
    EXPECT_TRUE(GameController::instance());
}

}  // namespace
}  // namespace soak

namespace soak {
namespace {

// A level scene torn down leaves nothing behind: the sky's repeaters once made new delegates as the scene
// went, owned by the application, a few more with every match of a long run.
TEST(SoakFaults, MatchAfterMatchLeavesNothingBehindTheirScenes) {
    test::Game game;
    platform::Services services({.dataFolder = game.dataFolder().path()});
    platform::Services::MakeCurrent(&services);
    RegisterScenes();
    const auto leftOver = [] { return QCoreApplication::instance()->findChildren<QObject*>().size(); };
    std::FILE* out = std::tmpfile();
    ASSERT_EQ(RunSimulation(game.runtime(), {.matches = 1, .logFolder = game.dataFolder().path()}, out), 0);
    const qsizetype afterOne = leftOver();
    ASSERT_EQ(RunSimulation(game.runtime(), {.matches = 2, .logFolder = game.dataFolder().path()}, out), 0);
    EXPECT_EQ(leftOver(), afterOne);
    std::fclose(out);
    platform::Services::MakeCurrent(nullptr);
}

// A level loaded straight after another starts while the old one is still there; the old HUD must not take
// the new match's card HUD and offer button away as it goes, or no hand is shown, no bot's turn forgets its
// played card and no mid-match offer can be made.
TEST(SoakFaults, AMatchLoadedAfterAMatchKeepsItsOwnHudHooks) {
    test::Game game;
    platform::Services services({.dataFolder = game.dataFolder().path()});
    platform::Services::MakeCurrent(&services);
    RegisterScenes();
    std::FILE* out = std::tmpfile();
    ASSERT_EQ(RunSimulation(game.runtime(), {.matches = 2, .logFolder = game.dataFolder().path()}, out), 0);
    ASSERT_NE(GameHUD::instance, nullptr);
    EXPECT_EQ(&CardHud::current(), static_cast<CardHud*>(&GameHUD::instance->cardHud()));
    EXPECT_TRUE(MidGameOfferLink::Get().showOfferButton);
    std::fclose(out);
    platform::Services::MakeCurrent(nullptr);
}

}  // namespace
}  // namespace soak

namespace soak {
namespace {

// Seeded matches that once waited for good, each now played to its end; some only after another match of
// the same game (`after`), whose leftovers they met.
struct StalledMatch {
    const char* arena;
    const char* level;
    uint64_t seed;
    const char* afterArena = nullptr;
    const char* afterLevel = nullptr;
    uint64_t afterSeed = 0;
};

const StalledMatch kStalledMatches[] = {
    // A bot's Bulldoze charge that ended before a spring hopped on into a prison, whose hold left the move
    // to the charge, which had already ended. The hop now ends as a move of its own.
    {"Dwarka", "Tide Pools", 262265},
    // The player's arrows pushed a returning rival onto a boulder, which sent it back onto a spring; the
    // squash left the move to the spring, which ends only its own seat's moves. The squash ends it now.
    {"Thar", "Desert Lanterns", 32705},
    // The first match's HUD, going only after the second had started, took the second's card HUD with it,
    // so no bot forgot a played card at its next turn; the timings drifted until a boulder sent a bot's
    // warrior onto the jail, and both the squash and the jail ended the move: the second end fell in the
    // next seat's turn before its roll. The new HUD keeps its cards now, and the jail's end of a move ends
    // only the turn the move was made in.
    {"Devurod", "Star Path", 211373, "Kurukshetra", "Smiths' Forge", 424872},
};

TEST(SoakFaults, SeededMatchesThatOnceStalledPlayToTheirEnd) {
    for (const StalledMatch& match : kStalledMatches) {
        test::Game game;  // a game of its own: the seed replays the match as the first of a run
        platform::Services services({.dataFolder = game.dataFolder().path()});
        platform::Services::MakeCurrent(&services);
        RegisterScenes();
        std::FILE* out = std::tmpfile();
        if (match.afterArena) {
            const SimulationOptions before{.arena = match.afterArena,
                                           .level = match.afterLevel,
                                           .seed = match.afterSeed,
                                           .logFolder = game.dataFolder().path()};
            ASSERT_EQ(RunSimulation(game.runtime(), before, out), 0) << match.afterArena;
        }
        const SimulationOptions options{.arena = match.arena,
                                        .level = match.level,
                                        .seed = match.seed,
                                        .logFolder = game.dataFolder().path()};
        EXPECT_EQ(RunSimulation(game.runtime(), options, out), 0) << match.arena << " seed " << match.seed;
        std::fclose(out);
        platform::Services::MakeCurrent(nullptr);
    }
}

}  // namespace
}  // namespace soak
