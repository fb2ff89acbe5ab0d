#include <gtest/gtest.h>

#include "warrior_fixture.h"

namespace {

using WarriorQuestions = test::WarriorTest;

TEST_F(WarriorQuestions, ABasedWarriorOnlyAsksToLeaveAndOnlyOnAOneOrASix) {
    WarriorController* w = board.warriorsA[0];
    for (int roll = 1; roll <= 6; ++roll) {
        w->playerDiceValue = roll;
        EXPECT_EQ(w->CheckWarriorCanUnlock(), roll == 1 || roll == 6) << roll;
        EXPECT_FALSE(w->CheckWarriorCanCapture()) << roll;
        EXPECT_FALSE(w->CheckWarriorToPositiveObstacle()) << roll;
        EXPECT_TRUE(w->CheckWarriorAwayNegativeObstacle()) << roll;  // out of play counts as nowhere to go
    }
    w->runningPowers = {PowerType::Fence};
    w->playerDiceValue = 6;
    EXPECT_FALSE(w->CheckWarriorCanUnlock());
}

TEST_F(WarriorQuestions, CaptureFinishAndSpecialCellsAreSeenAhead) {
    WarriorController* w = board.Place(a, 0, WarriorState::Tolvane, 6);
    WarriorController* enemy = board.Place(b, 0, WarriorState::Active, 2);  // on B_2, one ahead
    w->playerDiceValue = 1;
    EXPECT_TRUE(w->CheckWarriorCanCapture());
    enemy->runningPowers = {PowerType::Shield};
    EXPECT_FALSE(w->CheckWarriorCanCapture());
    enemy->runningPowers = {PowerType::Immune};
    EXPECT_TRUE(w->CheckWarriorCanCapture());
    board.cell("B_2")->specialCellType = SpecialCellType::SAFECELL;
    EXPECT_FALSE(w->CheckWarriorCanCapture());
    EXPECT_TRUE(w->CheckWarriorToPositiveObstacle());
    EXPECT_EQ(w->possiblePositiveCells, std::vector<SpecialCellType>{SpecialCellType::SAFECELL});
    board.cell("B_2")->specialCellType = SpecialCellType::SPIKE;
    EXPECT_TRUE(w->CheckWarriorAwayNegativeObstacle());
    EXPECT_EQ(w->possibleNegativeCells, std::vector<SpecialCellType>{SpecialCellType::SPIKE});

    EXPECT_FALSE(w->CheckWarriorCanGTH());
    w->playerDiceValue = 3;
    EXPECT_TRUE(w->CheckWarriorCanGTH());  // reaching or passing the last cell counts
    a.isBackwards = true;
    EXPECT_FALSE(w->CheckWarriorCanGTH());
}

TEST_F(WarriorQuestions, AnOvershootEndsTheSearch) {
    WarriorController* w = board.Place(a, 0, WarriorState::Tolvane, 8);
    board.Place(b, 0, WarriorState::Active, 9);
    w->playerDiceValue = 4;
    EXPECT_FALSE(w->CheckWarriorCanCapture());
    EXPECT_FALSE(w->CheckWarriorAwayNegativeObstacle());  // a path that ended the search is never bad
}

TEST_F(WarriorQuestions, ForkQuestionsNameTheOwnerOfEachLandingCell) {
    WarriorController* w = board.Place(a, 0, WarriorState::Active, 1);
    board.Place(b, 0, WarriorState::Tolvane, 7);  // on A_2
    board.Place(b, 1, WarriorState::Tolvane, 7);
    w->playerDiceValue = 1;
    EXPECT_TRUE(w->CanCapture());
    EXPECT_EQ(w->captureDirection.size(), 2u);  // one entry per capturable warrior
    EXPECT_TRUE(w->capturePlayers.empty());     // A_2 is the asker's own arm: no owner seat
    EXPECT_FALSE(w->CanAvoidNegativeCell());    // a single way never asks
    EXPECT_FALSE(w->CanGoToPositiveCell());
    w->playerDiceValue = 3;  // B_1
    board.cell("B_1")->specialCellType = SpecialCellType::SPRING;
    w->paths.push_back(w->paths.front());  // a second way, as at a fork
    EXPECT_TRUE(w->CanGoToPositiveCell());
    EXPECT_EQ(w->goToPositivePlayers, (std::vector<WarriorSeat*>{&b, &b}));
}

TEST_F(WarriorQuestions, AShieldProtectsUntilItIsTakenOffAndAFenceKeepsTheBaseShut) {
    WarriorController* w = board.Place(b, 0, WarriorState::Active, 2);
    w->AddPower(PowerType::Shield);
    EXPECT_TRUE(w->isShield);
    EXPECT_EQ(w->runningPowers, std::vector<PowerType>{PowerType::Shield});
    EXPECT_TRUE(b.IsPowerRunning(PowerType::Shield));
    b.isDisableShield = true;
    w->CleanPowers();
    EXPECT_FALSE(w->isShield);
    EXPECT_TRUE(w->runningPowers.empty());

    for (WarriorController* mine : a.warriorControllers) mine->AddPower(PowerType::Fence);
    EXPECT_FALSE(board.warriorsA[0]->IsValidMove(6, PowerType::NA));
    a.isDisableFence = true;
    for (WarriorController* mine : a.warriorControllers) mine->CleanPowers();
    EXPECT_TRUE(board.warriorsA[0]->IsValidMove(6, PowerType::NA));
}

TEST_F(WarriorQuestions, TheRestrictedCueCountsDownOnGameTime) {
    WarriorController* w = board.warriorsA[0];
    w->PlayRestrictedVFX(true, true);
    EXPECT_TRUE(w->RestrictedVfxEffect.activeSelf());
    board.game().Step(1);
    EXPECT_GT(w->remainingTime, 0.5f);
    EXPECT_LT(w->remainingTime, w->restrictedVFXDuration - 0.5f);
    board.game().Step(w->restrictedVFXDuration + 0.5);
    EXPECT_FALSE(w->RestrictedVfxEffect.activeSelf());
    EXPECT_LT(w->remainingTime, 0);
    // An overshoot shows the exclamation once; the next cue is the snore.
    w->canPlayExclam = true;
    w->PlayRestrictedVFX(true, true);
    EXPECT_TRUE(w->ExclamVfxEffect.activeSelf());
    EXPECT_FALSE(w->canPlayExclam);
}

}  // namespace
