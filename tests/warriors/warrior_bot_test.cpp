/*
 * Puts a warrior on small boards and asks it what its next move could do: leave the base, capture,
 * land on a good or bad cell, or reach the end. The table tests describe each board as a Ways
 * value, which Set turns into cells, paths, powers and a roll before the questions are asked.
 * Besides their yes or no, several questions fill lists on the warrior, and the tests read a list
 * right after the question that fills it. The rows of a table share one board, so Set has to undo
 * whatever the row before left behind. The remaining tests place warriors by path index and also
 * cover powers and the restricted cue.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <map>

#include "warrior_fixture.h"

namespace {

using WarriorQuestions = test::WarriorTest;

// A situation for A's first warrior: its ways as cell ids (it follows the first), where it stands on
// them, the roll, one of B's warriors on a cell, special cells and the Fences that run.
struct Ways {
    // The first way also becomes the warrior's current path; the others are only alternatives, as
    // at a fork.
    std::vector<QStringList> ways;
    // An index into the first way, so it must lie inside it. Index 0 is the base cell in these
    // tables, which makes the default of 1 the first cell outside.
    int at = 1;
    int roll = 1;
    // An empty id means that no enemy is in play.
    QString enemyOn;
    // Only the cells that Set resets may be named here, that is 1, 2, 3 and H of either arm; a
    // kind put on another cell would leak into the next row.
    std::map<QString, SpecialCellType> specials;
    // fenceA goes on the asking warrior itself, fenceB on a warrior of B other than the one
    // enemyOn places.
    bool fenceA = false, fenceB = false, backwards = false;
    LayoutType layout = LayoutType::Dash;
};

class WarriorWays : public test::WarriorTest {
protected:
    // Each situation starts from a plain board: no special cells, no powers, B's warrior at home.
    WarriorController* Set(const Ways& s) {
        // The board outlives the row, so kinds and powers are cleared before the new ones are set
        // further down.
        for (const char* id : {"A_1", "A_2", "A_3", "A_H", "B_1", "B_2", "B_3", "B_H"})
            cell(id)->specialCellType = SpecialCellType::NA;
        for (auto* seat : {&a, &b})
            for (WarriorController* mine : seat->warriorControllers) mine->runningPowers.clear();
        WarriorController* w = board.warriorsA[0];
        w->paths.clear();
        for (const QStringList& ids : s.ways) {
            CellPath path;
            // The pointer from constData() lives only until the end of this statement, which is
            // long enough for the lookup but not for keeping it.
            for (const QString& id : ids) path.push_back(cell(id.toUtf8().constData()));
            w->paths.push_back(path);
        }
        w->currentPath = w->paths.front();
        w->state = WarriorState::Active;
        // The warrior's cell and warCurrentIndex must agree, since the target is counted from the
        // index: at 1 with a roll of 3 gives index 4.
        PutOn(w, w->currentPath[size_t(s.at)]);
        w->warCurrentIndex = s.at;
        w->playerDiceValue = s.roll;
        WarriorController* enemy = board.warriorsB[0];
        // Without an enemy cell the warrior goes back to its base cell with the state None, so an
        // enemy from the previous row cannot be captured by accident.
        enemy->state = s.enemyOn.isEmpty() ? WarriorState::None : WarriorState::Active;
        PutOn(enemy, s.enemyOn.isEmpty() ? cell("B_b1") : cell(s.enemyOn.toUtf8().constData()));
        for (const auto& [id, type] : s.specials) cell(id.toUtf8().constData())->specialCellType = type;
        if (s.fenceA) w->runningPowers = {PowerType::Fence};
        // The Fence runs on B's second warrior, while the first one may be the target. The rows
        // thus show that a Fence carried by any of these two shuts the castle for the seat.
        if (s.fenceB) board.warriorsB[1]->runningPowers = {PowerType::Fence};
        // Backwards and the layout are assigned on every call, defaults included, so a Sprint or
        // Backwards row does not colour the next one.
        a.isBackwards = s.backwards;
        board.match.layout = s.layout;
        return w;
    }
    // The warrior leaves its old cell before currentCell is overwritten, because that field is the
    // only record here of which cell still holds it. Putting it on the cell it already stands on
    // works too: it is taken off and added once. currentCell must not be null.
    static void PutOn(WarriorController* w, CellHandler* to) {
        w->currentCell->RemoveWarriorFromCell(w, false);
        w->currentCell = to;
        to->AddWarriorToCell(w, false);
    }
};

// The three questions asked before a warrior is picked, on small sets of ways.
TEST_F(WarriorWays, LandingQuestionsFollowTheirRulesInOrder) {
    using S = SpecialCellType;
    // The name is printed with a failed check, as the loop goes on after a failure. negatives is
    // the expected list of bad kinds, in the order of the ways.
    struct Row {
        const char* name;
        Ways ways;
        bool capture, positive, negative;
        std::vector<S> negatives = {};
    };
    // With the warrior at index 1 and a roll of 3, both ways land on index 4: viaB on B_3 after
    // crossing B_T, viaA on B_2 after crossing A_T. Their order matters: in the first row B_3 is
    // safe and is dropped before its castle counts, so viaA still captures; in the second it is
    // not, and the fence met on viaB shuts viaA as well.
    const QStringList viaB = {"A_b1", "A_1", "A_2", "B_T", "B_3"};  // crosses B's castle
    const QStringList viaA = {"A_b1", "A_1", "A_3", "A_T", "B_2"};  // crosses A's own castle
    // Two kinds of dead end differ. A way that lacks the warrior's cell is just left out, and the
    // others still decide. A target outside the way ends the whole search: 1 + 3 = 4 overshoots a
    // way whose last index is 2, and 1 - 2 = -1 lies before the base, so later ways are not looked
    // at.
    const std::vector<Row> rows = {
        {"a safe target is passed over before its castle can raise the fence flag",
         {.ways = {viaB, viaA},
          .roll = 3,
          .enemyOn = "B_2",
          .specials = {{"B_3", S::SAFECELL}},
          .fenceB = true},
         true,
         false,
         false},
        {"once a fenced castle was crossed, every later crossing is skipped",
         {.ways = {viaB, viaA}, .roll = 3, .enemyOn = "B_2", .fenceB = true},
         false,
         false,
         false},
        {"a warrior's own castle is never fenced against it",
         {.ways = {viaA}, .roll = 3, .enemyOn = "B_2", .fenceA = true},
         true,
         false,
         false},
        {"on Sprint any Fence, the asker's own included, shuts every castle",
         {.ways = {viaA}, .roll = 3, .enemyOn = "B_2", .fenceA = true, .layout = LayoutType::Sprint},
         false,
         false,
         false},
        {"a crossed fenced castle hides a good cell and counts as a way that is not bad",
         {.ways = {viaB}, .roll = 3, .specials = {{"B_3", S::SPRING}}, .fenceB = true},
         false,
         false,
         false},
        {"standing on a fenced castle asks nothing",
         {.ways = {viaB},
          .at = 3,
          .roll = 1,
          .enemyOn = "B_3",
          .specials = {{"B_3", S::SPIKE}},
          .fenceB = true},
         false,
         false,
         false},
        {"standing on the own castle under the own Fence is no hindrance",
         {.ways = {viaA}, .at = 3, .roll = 1, .enemyOn = "B_2", .fenceA = true},
         true,
         false,
         false},
        {"under Backwards the target lies behind",
         {.ways = {{"A_b1", "A_1", "A_2", "A_3"}}, .at = 3, .roll = 2, .enemyOn = "A_1", .backwards = true},
         true,
         false,
         false},
        {"under Backwards a target before the base ends the search",
         {.ways = {viaB}, .at = 1, .roll = 2, .backwards = true},
         false,
         false,
         false},
        {"a home-safe target is never a capture",
         {.ways = {{"A_b1", "A_1", "A_H"}}, .roll = 1, .enemyOn = "A_H"},
         false,
         false,
         false},
        {"a way not passing the warrior's cell is not followed",
         {.ways = {{"A_b1", "A_1", "A_2", "A_3"}, {"A_b1", "A_2", "B_2", "B_3"}},
          .roll = 2,
          .enemyOn = "B_3",
          .specials = {{"A_3", S::SPIKE}}},
         false,
         false,
         true,
         {S::SPIKE}},
        {"every followed way bad is bad, and each bad kind is kept",
         {.ways = {{"A_b1", "A_1", "A_2", "B_1"}, {"A_b1", "A_1", "A_3", "B_2"}},
          .roll = 2,
          .specials = {{"B_1", S::SPIKE}, {"B_2", S::CAUGHT}}},
         false,
         false,
         true,
         {S::SPIKE, S::CAUGHT}},
        {"one good way among bad ones is good and not all bad",
         {.ways = {{"A_b1", "A_1", "A_2", "B_1"}, {"A_b1", "A_1", "A_3", "B_2"}},
          .roll = 2,
          .specials = {{"B_1", S::SPIKE}, {"B_2", S::POWERUP}}},
         false,
         true,
         false,
         {S::SPIKE}},
        {"an overshoot on the first way ends the search before a later capture",
         {.ways = {{"A_b1", "A_1", "A_2"}, {"A_b1", "A_1", "A_2", "A_3", "B_2"}},
          .roll = 3,
          .enemyOn = "B_2"},
         false,
         false,
         false},
    };
    for (const Row& row : rows) {
        WarriorController* w = Set(row.ways);
        EXPECT_EQ(w->CheckWarriorCanCapture(), row.capture) << row.name;
        EXPECT_EQ(w->CheckWarriorToPositiveObstacle(), row.positive) << row.name;
        EXPECT_EQ(w->CheckWarriorAwayNegativeObstacle(), row.negative) << row.name;
        // The list can hold entries although the answer was no, as with one good way among bad
        // ones. It must also start afresh with each question, since Set does not clear it and the
        // last row expects it empty after a row that left a SPIKE.
        EXPECT_EQ(w->possibleNegativeCells, row.negatives) << row.name;
    }
}

// The questions asked at a fork look at every way, forwards, without the fence or state tests.
TEST_F(WarriorWays, ForkQuestionsWeighEveryWay) {
    using S = SpecialCellType;
    // Both lanes hold seven cells, and the warrior stands at index 1. An enemy on B_2 is at index
    // 5, four cells ahead, while a roll of 2 would land on index 3, so the charge looks further
    // than the roll.
    const QStringList lane = {"A_b1", "A_1", "A_2", "A_3", "B_1", "B_2", "B_3"};
    const QStringList other = {"A_b1", "A_1", "A_H", "A_E", "B_H", "B_E", "B_T"};
    struct Row {
        const char* name;
        Ways ways;
        // 2 means that both lanes tie, 1 that a single lane is left.
        size_t bulldozeEntries;  // entries of the Bulldoze lists (ways of the best count)
        bool avoid, capture;
    };
    const std::vector<Row> rows = {
        {"the way with more warriors in the charge wins",
         {.ways = {lane, other}, .roll = 2, .enemyOn = "B_2"},
         1,
         false,
         false},
        {"ties keep every way", {.ways = {lane, other}, .roll = 2}, 2, false, false},
        {"a charge ending on a bad cell is left out",
         {.ways = {lane, other}, .roll = 2, .enemyOn = "B_2", .specials = {{"B_3", S::CAUGHT}}},
         1,
         false,
         false},
        {"two ways both landing on a bad cell still ask to avoid",
         {.ways = {lane, other}, .roll = 1, .specials = {{"A_2", S::SPIKE}, {"A_H", S::IMPRISION}}},
         2,
         true,
         false},
        {"a home-safe landing counts for the fork's capture",
         {.ways = {lane, other}, .roll = 1, .enemyOn = "A_H"},
         1,
         false,
         true},
        {"a fenced castle does not hide a capture from the fork",
         {.ways = {{"A_b1", "A_1", "B_T", "B_2", "B_3", "B_H", "B_E"}},
          .roll = 2,
          .enemyOn = "B_2",
          .fenceB = true},
         1,
         false,
         true},
    };
    for (const Row& row : rows) {
        WarriorController* w = Set(row.ways);
        // The answer is yes even when no warrior stands in either lane, so it does not promise a
        // hit; the lists show which ways are left.
        EXPECT_TRUE(w->CanBulldoze()) << row.name;
        EXPECT_EQ(w->bulldozePlayers.size(), row.bulldozeEntries) << row.name;
        // The two lists run in step, one entry for each way kept.
        EXPECT_EQ(w->bulldozeDirection.size(), row.bulldozeEntries) << row.name;
        EXPECT_EQ(w->CanAvoidNegativeCell(), row.avoid) << row.name;
        EXPECT_EQ(w->CanCapture(), row.capture) << row.name;
    }
    // Both ways land on index 2, one on SPIKE and one on IMPRISION.
    WarriorController* w =
        Set({.ways = {lane, other}, .roll = 1, .specials = {{"A_2", S::SPIKE}, {"A_H", S::IMPRISION}}});
    w->CanAvoidNegativeCell();
    // A yes with an empty list of directions means that no way avoids the bad cells, so a caller
    // must check the list before taking an entry from it. The kinds met are still kept, in the
    // order of the ways.
    EXPECT_TRUE(w->avoidNegativeDirection.empty());
    EXPECT_EQ(w->pathNegativeCells, (std::vector<S>{S::SPIKE, S::IMPRISION}));
}

TEST_F(WarriorQuestions, ABasedWarriorOnlyAsksToLeaveAndOnlyOnAOneOrASix) {
    WarriorController* w = board.warriorsA[0];
    for (int roll = 1; roll <= 6; ++roll) {
        w->playerDiceValue = roll;
        EXPECT_EQ(w->CheckWarriorCanUnlock(), roll == 1 || roll == 6) << roll;
        EXPECT_FALSE(w->CheckWarriorCanCapture()) << roll;
        EXPECT_FALSE(w->CheckWarriorToPositiveObstacle()) << roll;
        EXPECT_TRUE(w->CheckWarriorAwayNegativeObstacle()) << roll;  // out of play counts as nowhere to go
    }
    // The warrior's own Fence shuts its base, even on a 6 that let it out a moment ago.
    w->runningPowers = {PowerType::Fence};
    w->playerDiceValue = 6;
    EXPECT_FALSE(w->CheckWarriorCanUnlock());
}

TEST_F(WarriorQuestions, CaptureFinishAndSpecialCellsAreSeenAhead) {
    WarriorController* w = board.Place(a, 0, WarriorState::Tolvane, 6);
    WarriorController* enemy = board.Place(b, 0, WarriorState::Active, 2);  // on B_2, one ahead
    w->playerDiceValue = 1;
    EXPECT_TRUE(w->CheckWarriorCanCapture());
    // Shield stops a capture while Immune does not. The enemy stays on the same cell throughout,
    // so only the power makes the difference.
    enemy->runningPowers = {PowerType::Shield};
    EXPECT_FALSE(w->CheckWarriorCanCapture());
    enemy->runningPowers = {PowerType::Immune};
    EXPECT_TRUE(w->CheckWarriorCanCapture());
    // One cell kind turns two answers: the enemy there can no longer be captured, and the cell
    // itself now counts as a good landing.
    board.cell("B_2")->specialCellType = SpecialCellType::SAFECELL;
    EXPECT_FALSE(w->CheckWarriorCanCapture());
    EXPECT_TRUE(w->CheckWarriorToPositiveObstacle());
    EXPECT_EQ(w->possiblePositiveCells, std::vector<SpecialCellType>{SpecialCellType::SAFECELL});
    board.cell("B_2")->specialCellType = SpecialCellType::SPIKE;
    EXPECT_TRUE(w->CheckWarriorAwayNegativeObstacle());
    EXPECT_EQ(w->possibleNegativeCells, std::vector<SpecialCellType>{SpecialCellType::SPIKE});

    // From index 6 a roll of 1 gives 7, still short of the end, while a roll of 3 gives 9. Under
    // Backwards the same 3 leads away from the end.
    EXPECT_FALSE(w->CheckWarriorCanGTH());
    w->playerDiceValue = 3;
    EXPECT_TRUE(w->CheckWarriorCanGTH());  // reaching or passing the last cell counts
    a.isBackwards = true;
    EXPECT_FALSE(w->CheckWarriorCanGTH());
}

TEST_F(WarriorQuestions, AnOvershootEndsTheSearch) {
    WarriorController* w = board.Place(a, 0, WarriorState::Tolvane, 8);
    board.Place(b, 0, WarriorState::Active, 9);
    // 8 + 4 = 12 lies past the end of the path.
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
    // captureDirection and capturePlayers do not run in step, so an index into one must not be
    // used on the other.
    EXPECT_EQ(w->captureDirection.size(), 2u);  // one entry per capturable warrior
    EXPECT_TRUE(w->capturePlayers.empty());     // A_2 is the asker's own arm: no owner seat
    EXPECT_FALSE(w->CanAvoidNegativeCell());    // a single way never asks
    EXPECT_FALSE(w->CanGoToPositiveCell());
    w->playerDiceValue = 3;  // B_1
    board.cell("B_1")->specialCellType = SpecialCellType::SPRING;
    // The copy gives two ways with the same landing, 1 + 3 = index 4. The owner is listed once for
    // each way and is not merged.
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
    // The seat's flag is raised first, and CleanPowers then takes off both the shield mark and the
    // list entry.
    b.isDisableShield = true;
    w->CleanPowers();
    EXPECT_FALSE(w->isShield);
    EXPECT_TRUE(w->runningPowers.empty());

    for (WarriorController* mine : a.warriorControllers) mine->AddPower(PowerType::Fence);
    // The same call with the same roll is made again after the clean-up, so the Fence alone
    // accounts for the refusal.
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
    // With the second already stepped, this goes 1.5 s past the duration. The counter is left
    // below zero and not held at it, so the end cannot be tested as exactly zero.
    board.game().Step(w->restrictedVFXDuration + 0.5);
    EXPECT_FALSE(w->RestrictedVfxEffect.activeSelf());
    EXPECT_LT(w->remainingTime, 0);
    // An overshoot shows the exclamation once; the next cue is the snore.
    w->canPlayExclam = true;
    // The flag allows one exclamation and is used up by showing it.
    w->PlayRestrictedVFX(true, true);
    EXPECT_TRUE(w->ExclamVfxEffect.activeSelf());
    EXPECT_FALSE(w->canPlayExclam);
}

}  // namespace
