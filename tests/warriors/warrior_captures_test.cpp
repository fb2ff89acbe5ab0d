/*
 * Plays captures, knock-backs and revivals on a small board and checks where each warrior ends up
 * and what is counted. A test places warriors by path index, starts a move or calls one step of
 * the capture directly, then steps game time until the victim has settled. An outbound victim
 * (Active) returns to its base and a homeward one (Tolvane) to the castle it raided. Each capture
 * also leaves captureData on the victim, which a later revival reads. The attacker's move must end
 * exactly once, however many victims there are, and several tests count movesEnded for that.
 */
#include <gtest/gtest.h>

#include "warrior_fixture.h"

namespace {

using test::WarriorBoard;

using WarriorCaptures = test::WarriorTest;

TEST_F(WarriorCaptures, AnOutboundVictimWalksBackToItsBase) {
    WarriorController* attacker = board.Place(a, 0, WarriorState::Tolvane, 6);  // on B_1, homeward
    WarriorController* victim = board.Place(b, 0, WarriorState::Active, 2);     // on B_2, outbound
    // A step from index 6 to 7 lands on B_2, the cell the victim reaches as index 2 of its own
    // path.
    ASSERT_TRUE(board.Move(attacker, 1));
    ASSERT_TRUE(Settle(victim, cell("B_b1")));
    EXPECT_EQ(victim->state, WarriorState::None);
    EXPECT_EQ(victim->currentCell, cell("B_b1"));
    EXPECT_TRUE(b.texts.contains("BACK\nHOME"));
    EXPECT_TRUE(victim->captureData.isCapture);
    // The cell of the capture is remembered, not the base the victim was sent to; a revival needs
    // it to find the way back.
    EXPECT_EQ(victim->captureData.cellIndex, cell("B_2"));
    EXPECT_EQ(a.totalWarriorCaptured, 1);
    EXPECT_EQ(b.totalWarriorLost, 1);
    // The capture earns another roll, yet the move itself still ends, and only once.
    EXPECT_TRUE(a.canReDice);
    EXPECT_EQ(a.movesEnded, 1);
    EXPECT_EQ(board.match.captureData[0], 1);
    // The match counts captures by seat and by the victim's stage: an outbound victim goes into
    // the before list, a homeward one into the after list.
    EXPECT_EQ(board.match.beforeTolvaneCaptureData[0], 1);
}

TEST_F(WarriorCaptures, AReturningVictimFallsBackToTheCastleItRaided) {
    WarriorController* attacker = board.Place(a, 0, WarriorState::Active, 1);  // on A_1
    WarriorController* victim = board.Place(b, 0, WarriorState::Tolvane, 7);   // on A_2, homeward
    ASSERT_TRUE(board.Move(attacker, 1));
    // The victim falls from index 7 to the castle at index 5 of its path and keeps its homeward
    // state, so the raid need not be repeated.
    ASSERT_TRUE(Settle(victim, cell("A_T")));
    EXPECT_EQ(victim->state, WarriorState::Tolvane);
    EXPECT_TRUE(b.texts.contains("LAST\nCHECK\nPT."));
    EXPECT_EQ(board.match.afterTolvaneCaptureData[0], 1);
}

TEST_F(WarriorCaptures, AVictimOnTheRaidedCastleStaysThereAndTheMoveStillEnds) {
    WarriorController* attacker = board.Place(a, 0, WarriorState::Active, 2);
    WarriorController* victim = board.Place(b, 0, WarriorState::Tolvane, 5);          // B on A's castle
    // The victim already stands on the cell it would fall back to, so there are no steps whose end
    // could close the move. No game time is stepped here, so the move must end within this call.
    victim->MoveBackOnCapture(victim->currentCell, {victim}, true, attacker, false);  // an empty walk
    EXPECT_TRUE(Holds(cell("A_T"), victim));
    EXPECT_EQ(victim->state, WarriorState::Tolvane);
    EXPECT_TRUE(victim->captureData.isCapture);
    EXPECT_EQ(a.movesEnded, 1);
}

TEST(WarriorCaptureRules, SafeLandingsShieldsAndOtherSeatsTurnsCaptureNobody) {
    struct Case {
        const char* name;
        // Each case changes one thing on a board where the landing would otherwise capture.
        std::function<void(WarriorBoard&, WarriorController* victim)> arrange;
    };
    const std::vector<Case> cases = {
        {"safe cell",
         [](WarriorBoard& bd, WarriorController*) {
             bd.cell("B_2")->specialCellType = SpecialCellType::SAFECELL;
         }},
        {"prison", [](WarriorBoard& bd,
                      WarriorController*) { bd.cell("B_2")->specialCellType = SpecialCellType::IMPRISION; }},
        {"shield", [](WarriorBoard&, WarriorController* v) { v->runningPowers = {PowerType::Shield}; }},
        {"another seat's turn", [](WarriorBoard& bd, WarriorController*) { bd.match.current = &bd.b; }},
    };
    for (const Case& c : cases) {
        // Every case gets a board of its own, so a cell kind or a changed turn cannot carry over.
        WarriorBoard bd;
        WarriorController* attacker = bd.Place(bd.a, 0, WarriorState::Tolvane, 6);
        WarriorController* victim = bd.Place(bd.b, 0, WarriorState::Active, 2);
        c.arrange(bd, victim);
        std::vector<WarriorController*> found;
        // It starts as true, so a callback that never runs fails the check below instead of
        // passing unseen.
        bool can = true;
        attacker->playerDiceValue = 1;
        // The landing is reported directly, without a walk, and the result is read at once, so the
        // callback has to run before this call returns.
        attacker->OnWarriorMoveComplete(bd.cell("B_2"),
                                        [&](std::vector<WarriorController*> v, bool canCapture) {
                                            found = std::move(v);
                                            can = canCapture;
                                        });
        EXPECT_TRUE(found.empty()) << c.name;
        EXPECT_FALSE(can) << c.name;
        EXPECT_FALSE(bd.a.canReDice) << c.name;
        // The landing is then played without a capture scene and counts nothing.
        attacker->WarriorCaptureAnimation(bd.cell("B_2"), found, can, true, true);
        EXPECT_EQ(bd.a.totalWarriorCaptured, 0) << c.name;
        EXPECT_EQ(bd.match.captureData[0], 0) << c.name;
    }
}

TEST_F(WarriorCaptures, TwoVictimsOfOneCellBothGoHomeAndOnlyTheFirstEndsTheMove) {
    WarriorController* attacker = board.Place(a, 0, WarriorState::Tolvane, 6);
    WarriorController* v1 = board.Place(b, 0, WarriorState::Active, 2);
    WarriorController* v2 = board.Place(b, 1, WarriorState::Active, 2);
    ASSERT_TRUE(board.Move(attacker, 1));
    ASSERT_TRUE(Settle(v1, cell("B_b1")));
    // The second victim may settle on either of the two base cells.
    ASSERT_TRUE(Settle(v2, cell("B_b2")) || Settle(v2, cell("B_b1")));
    // The extra time lets a second end of the move, raised by the later victim, show up in the
    // count.
    board.game().Step(5);
    EXPECT_EQ(a.movesEnded, 1);
    EXPECT_EQ(a.totalWarriorCaptured, 2);
    EXPECT_EQ(b.totalWarriorLost, 2);
    EXPECT_TRUE(attacker->CaptureComplete);
}

TEST_F(WarriorCaptures, AFurtherVictimsSceneStartsWhenTheLastClosingStepOfThePreviousStarts) {
    WarriorController* attacker = board.Place(a, 0, WarriorState::Tolvane, 6);
    WarriorController* v1 = board.Place(b, 0, WarriorState::Active, 2);
    WarriorController* v2 = board.Place(b, 1, WarriorState::Active, 2);
    attacker->WarriorCaptureAnimation(cell("B_2"), {v1, v2}, true, true, false);
    // One frame starts the first victim's scene; its angry portrait marks the start, so the second
    // showing marks the second scene.
    board.game().Step(1.0 / 60);
    ASSERT_EQ(b.portraits.count("warriorAngry_Full"), 1);
    // The first victim's steps end at 3.35 s with the kick; its closing steps take 0.2 s more.
    int frames = 1;
    // The limit of 600 frames, 10 s, keeps a scene that never starts from hanging the test.
    while (b.portraits.count("warriorAngry_Full") < 2 && frames < 600) {
        board.game().Step(1.0 / 60);
        ++frames;
    }
    // 3.35 + 0.2 = 3.55 s is frame 213; the tolerance is one and a half frames, 0.025 s.
    EXPECT_NEAR(frames / 60.0, 3.55, 1.5 / 60);
}

TEST_F(WarriorCaptures, KnockBacksStopAtTheBaseOrAtTheRaidedCastle) {
    WarriorController* out = board.Place(a, 0, WarriorState::Active, 4);
    // 4 - 6 would be -2, so the walk stops at index 0, the base, and the warrior is out of play
    // again.
    out->MoveXStepsBack(nullptr, 6, false, false);
    board.game().Step(1.5);
    EXPECT_EQ(out->currentCell, cell("A_b1"));
    EXPECT_EQ(out->state, WarriorState::None);
    EXPECT_TRUE(a.texts.contains("BACK\nHOME"));
    EXPECT_TRUE(out->captureData.isCapture);  // a knock-back can be revived

    WarriorController* home = board.Place(a, 1, WarriorState::Tolvane, 7);
    // 7 - 6 would be index 1, but a homeward warrior falls no further than the raided castle at
    // index 5.
    home->MoveXStepsBack(nullptr, 6, true, false);  // the boulder
    board.game().Step(1.5);
    EXPECT_EQ(home->currentCell, cell("B_T"));
    EXPECT_EQ(home->state, WarriorState::Tolvane);
    EXPECT_TRUE(a.texts.contains("LAST\nCHECK\nPT."));
    EXPECT_FALSE(home->captureData.isCapture);  // the boulder's does not
}

TEST_F(WarriorCaptures, AKnockBackOntoAnEnemyCapturesOnlyOnItsOwnTurn) {
    WarriorController* mover = board.Place(a, 0, WarriorState::Active, 3);
    WarriorController* enemy = board.Place(b, 0, WarriorState::Tolvane, 7);  // on A_2
    // 3 - 1 gives index 2, the enemy's cell.
    mover->MoveXStepsBack(nullptr, 1, false, false);
    ASSERT_TRUE(Settle(enemy, cell("A_T")));
    EXPECT_EQ(a.totalWarriorCaptured, 1);

    board.match.current = &b;
    WarriorController* other = board.Place(a, 1, WarriorState::Active, 2);
    board.Place(b, 1, WarriorState::Tolvane, 6);  // on A_1
    other->MoveXStepsBack(nullptr, 1, false, false);
    // Six seconds leave room for a late capture to show; the count must stay at the 1 from before.
    board.game().Step(6);
    EXPECT_EQ(a.totalWarriorCaptured, 1);
}

TEST_F(WarriorCaptures, ARevivedWarriorReturnsToWhereItWasCaptured) {
    WarriorController* attacker = board.Place(a, 0, WarriorState::Tolvane, 6);
    WarriorController* victim = board.Place(b, 0, WarriorState::Active, 2);
    ASSERT_TRUE(board.Move(attacker, 1));
    ASSERT_TRUE(Settle(victim, cell("B_b1")));
    board.match.current = &b;
    // Moves are counted from here, so that an end raised earlier is not taken for the revival's.
    const int before = b.movesEnded;
    victim->ReviveWarrior();
    // The way back is played as a roll of the distance from the base, here from index 0 to 2, and
    // the record is used up at once.
    EXPECT_EQ(victim->playerDiceValue, 2);
    EXPECT_FALSE(victim->captureData.isCapture);
    ASSERT_TRUE(board.game().StepUntil([&] { return b.movesEnded > before; }, 20));
    EXPECT_EQ(victim->currentCell, cell("B_2"));
    EXPECT_EQ(victim->state, WarriorState::Active);
}

TEST_F(WarriorCaptures, ARevivalOfNoCellsEndsAtOnce) {
    board.match.current = &b;
    WarriorController* w = board.Place(b, 0, WarriorState::Active, 2);
    // The recorded cell is the one the warrior stands on, so the distance is 0. The turn must
    // still end, though there is no step to walk.
    w->captureData = WarriorController::WarriorCaptureData(true, &a, w->currentPath, cell("B_2"));
    w->ReviveWarrior();
    EXPECT_EQ(w->playerDiceValue, 0);
    ASSERT_TRUE(board.game().StepUntil([&] { return b.movesEnded == 1; }, 3));
    EXPECT_EQ(w->currentCell, cell("B_2"));
}

}  // namespace
