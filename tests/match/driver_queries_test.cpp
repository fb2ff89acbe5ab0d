// The driver's answers that need no board: the battle-start events, the phase label, the seat lists.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "match/game_controller.h"
#include "support/game.h"

namespace {

// One row of the table: the selections and flags to set, then the events expected. The lists are
// compared in order, so the sequence counts too.
struct StartCase {
    LevelMode mode;
    LayoutType layout;
    WarriorType warrior;
    bool reload, rewind;
    QStringList events;
};

TEST(BattleStart, EventsNameTheLevelTheArenaAndTheWarrior) {
    // The two rows without L3_started are three-seat reloads. Teal yields no warrior event and
    // SprintDevurod no arena event, so those names are left out instead of being sent empty.
    const StartCase cases[] = {
        {LevelMode::TwoPlayer,
         LayoutType::Circuit,
         WarriorType::Red,
         false,
         false,
         {"Battle_Started", "L3_started", "Battle_Started_Thar", "Battle_Started_Duryodhan"}},
        {LevelMode::ThreePlayer,
         LayoutType::Sprint,
         WarriorType::Bue,
         true,
         false,
         {"Battle_Started", "Battle_Started_Dakkhan", "Battle_Started_Arjun"}},
        {LevelMode::TwoPlayer,
         LayoutType::Collision2P,
         WarriorType::Teal,
         false,
         true,
         {"Battle_Started", "L3_started", "L3_rewindused", "Battle_Started_Himalaya"}},
        {LevelMode::ThreePlayer,
         LayoutType::SprintDevurod,
         WarriorType::White,
         true,
         false,
         {"Battle_Started", "Battle_Started_Bhism"}},
    };
    GameController driver;
    UserData::leveldetails = LevelDetails("L3");
    for (const StartCase& c : cases) {
        UserData::levelModeSelected = c.mode;
        UserData::layoutSelected = c.layout;
        UserData::warriorTypeChoosen = c.warrior;
        driver.isReload = c.reload;
        driver.isRewind = c.rewind;
        EXPECT_EQ(driver.BattleStartEvents(), c.events);
    }
    driver.isReload = driver.isRewind = false;
    driver.levelStartedBefore = [] { return true; };
    EXPECT_FALSE(driver.BattleStartEvents().contains("L3_started")) << "a level is started once";
    // UserData is static and outlives this test, so the last row's selections are replaced before
    // another test can read them.
    UserData::leveldetails.reset();
    UserData::levelModeSelected = LevelMode::ThreePlayer;
    UserData::layoutSelected = LayoutType::YLayout;
    UserData::warriorTypeChoosen = WarriorType::Red;
}

TEST(DriverControls, ThePhaseLabelTheSpeedToggleAndTheCameraBounds) {
    test::Game game;
    GameController driver;
    // Phases count from 0 and labels from 1. The favourable flag adds F or D to the middle phase
    // only: {1, true} gives P2F, while {2, true} gives plain P3.
    const std::pair<int, bool> phases[] = {{0, false}, {1, true}, {1, false}, {2, true}};
    const char* labels[] = {"P1", "P2F", "P2D", "P3"};
    for (int i = 0; i < 4; ++i) {
        driver.gamePhase = phases[i].first;
        driver.isFavourable = phases[i].second;
        EXPECT_EQ(driver.PhaseName(), labels[i]);
    }
    // The first call speeds the clock up to 5 and the second drops it to 1.4, not to 1, which is
    // why the scale is set back by hand at the end.
    driver.TestFastGamePlay();
    EXPECT_FLOAT_EQ(engine::clock().TimeScale(), 5);
    driver.TestFastGamePlay();
    EXPECT_FLOAT_EQ(engine::clock().TimeScale(), 1.4f);
    // Angles run round the circle, so 341 stands for 19 degrees the other way. Anything under 20
    // degrees from zero passes on either side, and the bounds 20 and 340 themselves fail.
    EXPECT_TRUE(driver.CheckThresholdAngles(19.9f));
    EXPECT_FALSE(driver.CheckThresholdAngles(20));
    EXPECT_FALSE(driver.CheckThresholdAngles(340));
    EXPECT_TRUE(driver.CheckThresholdAngles(341));
    engine::clock().SetTimeScale(1);
}

TEST(DriverSeats, TheYBoardsSeatListsByMode) {
    // Seat 2 shows the difference between the modes: it plays with two or four seats but sits out
    // with three, where 0, 1 and 3 play.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(GameController::IsPlayerActiveForLevelMode(i, 2), i == 0 || i == 2);
        EXPECT_EQ(GameController::IsPlayerActiveForLevelMode(i, 3), i != 2);
        EXPECT_TRUE(GameController::IsPlayerActiveForLevelMode(i, 4));
    }
}

}  // namespace
