// When the human's pick frames two warriors in one close-up.
#include <gtest/gtest.h>

#include "match/board/cell_handler.h"
#include "match_fixture.h"
#include "warriors/warrior_controller.h"

namespace {

// Stands a warrior on a cell of its route.
void Stand(WarriorController* w, int index) {
    // Must come before currentCell changes, or the old cell would go on holding the warrior.
    w->currentCell->RemoveWarriorFromCell(w, false);
    // Index 0 is the base, where a warrior is not yet in play.
    w->state = index == 0 ? WarriorState::None : WarriorState::Active;
    w->warCurrentIndex = index;
    // at() throws on an index beyond the route instead of reading past its end.
    w->currentCell = w->currentPath.at(size_t(index));
    w->currentCell->AddWarriorToCell(w, false);
}

TEST(CameraView, OnOneRouteWarriorsCloserThanFourCellsShareTheCloseUp) {
    test::MatchStage match({.arena = "Thar", .seed = 1});
    PlayerController& you = *match.human();
    WarriorController* a = you.warriorControllers[0];
    WarriorController* b = you.warriorControllers[1];
    // Only the indices are set, as they are what is compared: 8 - 5 = 3 cells still share the
    // close-up, 9 - 5 = 4 do not.
    a->warCurrentIndex = 5;
    b->warCurrentIndex = 8;
    EXPECT_TRUE(you.CellsBtwWarriors(*a, *b));
    b->warCurrentIndex = 9;
    EXPECT_FALSE(you.CellsBtwWarriors(*a, *b));
}

TEST(CameraView, WhereRoutesDifferTwoWarriorsAtTheStartShareIt) {
    test::MatchStage match({.arena = "Himalaya", .seed = 1});
    PlayerController& you = *match.human();
    EXPECT_TRUE(you.CellsBtwWarriors(*you.warriorControllers[0], *you.warriorControllers[1]));
}

TEST(CameraView, OnAYBoardABaseWarriorSharesItWithOneNearItsStart) {
    test::MatchStage match({.arena = "Dandak", .seed = 1});
    PlayerController& you = *match.human();
    WarriorController* base = you.warriorControllers[0];
    WarriorController* out = you.warriorControllers[1];
    Stand(out, 2);  // START is index 1: one cell past it
    EXPECT_TRUE(you.CheckWarriorInProximityToBase(*out));
    EXPECT_TRUE(you.CloseUpFits(*base, *out));
    // Five cells past START is too far. The two positions bracket the limit without fixing the
    // exact cell.
    Stand(out, 6);
    EXPECT_FALSE(you.CheckWarriorInProximityToBase(*out));
    EXPECT_FALSE(you.CloseUpFits(*base, *out));
}

}  // namespace
