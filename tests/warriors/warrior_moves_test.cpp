#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "warrior_fixture.h"

namespace {

using WarriorMoves = test::WarriorTest;

TEST_F(WarriorMoves, ANewWarriorWaitsInItsBaseFacingTheCamera) {
    WarriorController* w = board.warriorsA[0];
    EXPECT_EQ(w->state, WarriorState::None);
    EXPECT_EQ(w->warriorId, "A_W_0");
    EXPECT_EQ(w->targetPlayer, &b);
    EXPECT_TRUE(Holds(cell("A_b1"), w));
    ASSERT_EQ(w->currentPath.size(), 10u);  // the base cell, then the route
    EXPECT_EQ(w->currentPath.front(), cell("A_b1"));
    EXPECT_EQ(w->currentPath[5], cell("B_T"));
    EXPECT_FALSE(w->canMove);
}

TEST_F(WarriorMoves, ARewindRestoresTheSavedTargetPlaceAndCaptureOnEveryLayout) {
    test::FixtureSeat c;
    c.userId = "C";
    board.match.activePlayers.push_back(&c);
    board.match.isRewind = true;
    WarriorController* w = board.warriorsA[0];
    w->currentCell->RemoveWarriorFromCell(w, false);
    w->Init("W_0", cell("B_1"), cell("A_b1"), WarriorState::Tolvane, 6, "C", -1, true, "B", "B_2", &a);
    EXPECT_EQ(w->targetPlayer, &c);  // not a fresh draw, which would give B
    EXPECT_EQ(w->warCurrentIndex, 6);
    EXPECT_EQ(w->state, WarriorState::Tolvane);
    EXPECT_TRUE(Holds(cell("B_1"), w));
    EXPECT_TRUE(w->captureData.isCapture);
    EXPECT_EQ(w->captureData.targetPlayer, &b);
    EXPECT_EQ(w->captureData.cellIndex, cell("B_2"));
    board.match.isRewind = false;
    board.match.activePlayers.pop_back();
}

TEST_F(WarriorMoves, OnlyAOneOrASixReleasesAndTheReleaseGoesOneCellWithAnExtraRoll) {
    WarriorController* w = board.warriorsA[0];
    for (int roll : {2, 3, 4, 5}) EXPECT_FALSE(w->IsValidMove(roll, PowerType::NA)) << roll;
    EXPECT_TRUE(w->IsValidMove(3, PowerType::Release));
    ASSERT_TRUE(board.Move(w, 6));
    EXPECT_EQ(w->state, WarriorState::Active);
    EXPECT_EQ(w->currentCell, cell("A_1"));
    EXPECT_TRUE(Holds(cell("A_1"), w));
    EXPECT_FALSE(Holds(cell("A_b1"), w));
    EXPECT_TRUE(a.canReDice);
    EXPECT_TRUE(w->warriorReleasedOnlyOnce);
}

// A release's marker stands on the cell the warrior comes out onto, for a six as for a one, and the landing
// takes it away: no marker is left on the board for the extra roll.
TEST_F(WarriorMoves, AReleaseMarksTheCellItComesOutOntoAndTheLandingClearsIt) {
    const auto marked = [&] {
        QStringList ids;
        for (const char* seat : {"A", "B"})
            for (const char* spot : {"b1", "b2", "1", "2", "3", "T", "H", "E"}) {
                const QString id = QString("%1_%2").arg(seat, spot);
                if (board.cell(id)->node().get()->property("markerShown").toBool()) ids << id;
            }
        return ids;
    };
    for (int roll : {6, 1}) {
        WarriorController* w = board.warriorsA[roll == 6 ? 0 : 1];
        ASSERT_TRUE(w->IsValidMove(roll, PowerType::NA)) << roll;
        w->EnableWarrior(true);
        w->EnableSelectionIndicator();
        EXPECT_EQ(marked(), QStringList{"A_1"}) << "the marker of a " << roll;
        const int before = a.movesEnded;
        w->OnPointerDown();
        ASSERT_TRUE(board.game().StepUntil([&] { return a.movesEnded > before; }, 10)) << roll;
        EXPECT_TRUE(Holds(cell("A_1"), w)) << roll;
        EXPECT_TRUE(marked().empty()) << "a marker stays after the release of a " << roll;
    }
}

TEST_F(WarriorMoves, ATapMovesAMovableWarriorAndOtherwiseOnlyHints) {
    std::vector<DialougeType> hints;
    EventManager::UserdialougeTextAnimEvent.Subscribe(
        &hints, &hints, [&](DialougeType t, const QString&, int) { hints.push_back(t); });
    WarriorController* w = board.warriorsA[0];
    ASSERT_TRUE(w->IsValidMove(6, PowerType::NA));
    w->EnableWarrior(true);
    w->OnPointerDown();
    board.game().Step(0.7);
    EXPECT_EQ(w->state, WarriorState::None);  // the move waits 0.8 s
    ASSERT_TRUE(board.game().StepUntil([&] { return a.movesEnded == 1; }, 10));
    EXPECT_EQ(w->currentCell, cell("A_1"));

    board.match.current = &b;
    board.warriorsA[1]->OnPointerDown();
    EXPECT_EQ(hints, std::vector<DialougeType>{DialougeType::UserWaitTurn});
    board.warriorsB[0]->OnPointerDown();  // a bot's warrior gives no hint
    EXPECT_EQ(hints.size(), 1u);
    EventManager::UserdialougeTextAnimEvent.Unsubscribe(&hints, &hints);
}

TEST_F(WarriorMoves, LegalityRefusesHeldWarriorsOvershootsAndFencedBases) {
    WarriorController* w = board.Place(a, 0, WarriorState::Tolvane, 7);  // two cells from the end
    EXPECT_TRUE(w->IsValidMove(2, PowerType::NA));                       // lands exactly on the end
    EXPECT_FALSE(w->canPlayExclam);
    EXPECT_FALSE(w->IsValidMove(3, PowerType::NA));
    EXPECT_TRUE(w->canPlayExclam);
    w->isFrozen = true;
    EXPECT_FALSE(w->IsValidMove(1, PowerType::NA));
    w->isFrozen = false;
    w->isImprisoned = true;
    EXPECT_FALSE(w->IsValidMove(1, PowerType::NA));

    WarriorController* based = board.warriorsA[1];
    based->runningPowers = {PowerType::Fence};
    EXPECT_FALSE(based->IsValidMove(6, PowerType::NA));
    EXPECT_TRUE(based->IsValidMove(6, PowerType::Release));  // the Release card comes first
    based->runningPowers.clear();
    based->isFrozen = true;
    EXPECT_FALSE(based->IsValidMove(6, PowerType::NA));

    w->state = WarriorState::TolvaneDone;
    EXPECT_FALSE(w->IsValidMove(1, PowerType::NA));
}

TEST_F(WarriorMoves, AFencedCastleCannotBeCrossedOrLeft) {
    board.warriorsB[0]->runningPowers = {PowerType::Fence};  // B's Fence locks B's castle
    WarriorController* w = board.Place(a, 0, WarriorState::Active, 3);
    EXPECT_TRUE(w->IsValidMove(1, PowerType::NA));   // up to the castle's doorstep
    EXPECT_FALSE(w->IsValidMove(3, PowerType::NA));  // over the locked castle
    board.Place(a, 0, WarriorState::Tolvane, 5);
    EXPECT_FALSE(w->IsValidMove(1, PowerType::NA));  // standing on it
}

TEST_F(WarriorMoves, HopsJumpOverOccupiedAndObstacleCellsButNeverOverACastle) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, float>> hops;
    };
    auto path = [&](const std::vector<const char*>& ids) {
        CellPath p;
        for (const char* id : ids) p.push_back(cell(id));
        return p;
    };
    board.Place(b, 0, WarriorState::Active, 2);  // B stands on B_2
    auto powers = [](const std::vector<std::pair<int, float>>& hops) {
        std::vector<float> out;
        out.reserve(hops.size());
        for (auto [k, p] : hops) out.push_back(p);
        return out;
    };
    auto near = [](std::vector<float> got, std::vector<float> want) {
        if (got.size() != want.size()) return false;
        for (size_t i = 0; i < got.size(); ++i)
            if (std::abs(got[i] - want[i]) > 1e-5f) return false;
        return true;
    };
    EXPECT_TRUE(near(powers(HopList(path({"A_2", "A_3", "B_2", "A_H"}), false)), {0.2f, 0.2f, 0.6f}));
    // A castle in the middle is always hopped onto, even when someone stands on it.
    board.Place(b, 1, WarriorState::Active, 3);
    EXPECT_TRUE(near(powers(HopList(path({"B_1", "B_T", "B_1"}), false)), {0.2f, 0.2f, 0.2f}));
    cell("A_3")->specialCellType = SpecialCellType::SPIKE;
    EXPECT_TRUE(near(powers(HopList(path({"A_2", "A_3", "B_1"}), false)), {0.2f, 0.6f}));
    EXPECT_TRUE(near(powers(HopList(path({"A_2", "A_3", "B_1"}), true)), {0.8f}));
    EXPECT_TRUE(HopList({}, false).empty());
}

TEST_F(WarriorMoves, RaidingTheCastleTurnsTheWarriorHomeward) {
    WarriorController* w = board.Place(a, 0, WarriorState::Active, 2);
    ASSERT_TRUE(w->IsValidMove(3, PowerType::NA));  // A_3, B_1, then B's castle
    w->MoveWarrior(false, false, false);
    // It celebrates standing over the castle court's walls, and is back on its feet when the move ends.
    EXPECT_TRUE(board.game().StepUntil([&] { return w->warriorModel.localPosition().y() > 0.2f; }, 10));
    ASSERT_TRUE(board.game().StepUntil([&] { return a.movesEnded == 1; }, 20));
    EXPECT_NEAR(w->warriorModel.localPosition().y(), 0, 1e-4);
    EXPECT_EQ(w->state, WarriorState::Tolvane);
    EXPECT_EQ(w->currentCell, cell("B_T"));
    EXPECT_TRUE(b.texts.contains("CHECK\nPOINT"));
    // Its next move is searched from the castle on: B_1 counts as the cell after the castle.
    ASSERT_TRUE(board.Move(w, 1));
    EXPECT_EQ(w->currentCell, cell("B_1"));
    EXPECT_EQ(w->GetCellIndexOfPath(w->currentPath, w->targetPlayer, w->currentCell), 6);
}

TEST_F(WarriorMoves, PassingACastleMidMoveRaidsItOnTheWay) {
    WarriorController* w = board.Place(a, 0, WarriorState::Active, 3);
    ASSERT_TRUE(board.Move(w, 3));  // B_1, B's castle, B_1 again
    EXPECT_EQ(w->state, WarriorState::Tolvane);
    EXPECT_EQ(w->currentCell, cell("B_1"));
    EXPECT_EQ(w->GetCellIndexOfPath(w->currentPath, w->targetPlayer, w->currentCell), 6);
    EXPECT_TRUE(Holds(cell("B_T"), w));  // the castle holds a passer until 3.5 s after its animation
    board.game().Step(4);
    EXPECT_FALSE(Holds(cell("B_T"), w));
}

TEST_F(WarriorMoves, ASpringBouncePastTheEndStopsOnTheLastCellAndOnItEndsAtOnce) {
    WarriorController* w = board.Place(a, 0, WarriorState::Tolvane, 7);  // two cells from the end
    w->isSprung = true;
    w->MoveWarrior(3, false, true);
    ASSERT_TRUE(board.game().StepUntil([&] { return a.movesEnded == 1; }, 10));
    EXPECT_EQ(w->currentCell, cell("A_E"));
    EXPECT_EQ(w->state, WarriorState::TolvaneDone);  // the end cell finishes it

    WarriorController* last = board.Place(b, 0, WarriorState::Tolvane, 9);  // on its own end cell
    board.match.current = &b;
    last->isSprung = true;
    last->MoveWarrior(3, false, true);
    EXPECT_EQ(b.movesEnded, 0);
    board.game().Step(4);
    EXPECT_EQ(b.movesEnded, 1);
}

TEST_F(WarriorMoves, AtAForkWithTwoSeatsPlayingTheOtherSeatIsTakenWithoutAsking) {
    board.match.layout = LayoutType::YLayout;
    cell("A_3")->type = CellType::CENTER;
    cell("B_3")->type = CellType::CENTER;
    struct Case {
        test::FixtureSeat* seat;
        const char* lands;
    };
    for (const Case& c : {Case{&a, "B_1"}, Case{&b, "A_1"}}) {  // a human, then a bot
        board.match.current = c.seat;
        WarriorController* w = board.Place(*c.seat, 0, WarriorState::Active, 2);
        ASSERT_TRUE(board.Move(w, 2)) << c.lands;  // over the centre
        EXPECT_EQ(w->currentCell, cell(c.lands));
        EXPECT_EQ(w->targetPlayer, c.seat == &a ? &b : &a);
        EXPECT_EQ(w->currentPath.size(), 10u);  // rebuilt from the tree, base cell kept
    }
    EXPECT_EQ(board.match.directionPrompts, 0);
}

TEST_F(WarriorMoves, WithThreeSeatsPlayingTheHumanIsAskedAndTheMoveGoesOnWithTheAnswer) {
    test::FixtureSeat c;
    c.userId = "C";
    board.match.activePlayers.push_back(&c);
    board.match.layout = LayoutType::YLayout;
    cell("A_3")->type = CellType::CENTER;
    WarriorController* w = board.Place(a, 0, WarriorState::Active, 2);
    ASSERT_TRUE(w->IsValidMove(2, PowerType::NA));
    w->MoveWarrior(false, false, false);
    board.game().Step(0.05);
    EXPECT_TRUE(w->questionVfxEffect.activeSelf());  // the question mark at once
    board.game().Step(0.85);
    EXPECT_EQ(board.match.directionPrompts, 0);  // the prompt follows the question mark by a second
    board.game().Step(0.3);
    ASSERT_EQ(board.match.directionPrompts, 1);
    EXPECT_EQ(w->currentCell, cell("A_2"));  // waiting
    board.match.directionAnswer(&b, -1);
    ASSERT_TRUE(board.game().StepUntil([&] { return a.movesEnded == 1; }, 10));
    EXPECT_EQ(w->currentCell, cell("B_1"));
    EXPECT_EQ(w->targetPlayer, &b);
    board.match.activePlayers.pop_back();
}

TEST_F(WarriorMoves, ReachingTheEndFinishesTheWarriorAndItLeavesTheBoard) {
    WarriorController* w = board.Place(a, 0, WarriorState::Tolvane, 7);
    ASSERT_TRUE(board.Move(w, 2));
    EXPECT_EQ(w->state, WarriorState::TolvaneDone);
    EXPECT_EQ(a.raidsCompleted, 1);
    EXPECT_TRUE(a.canReDice);
    EXPECT_FALSE(Holds(cell("A_E"), w));
    EXPECT_FALSE(w->warriorTransform.activeSelf());
    EXPECT_FALSE(w->IsValidMove(1, PowerType::NA));
}

}  // namespace
