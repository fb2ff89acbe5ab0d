// The arrows along a seat's home run while one of its warriors hops home.
#include <gtest/gtest.h>

#include <set>

#include "match/board/cell_handler.h"
#include "match_fixture.h"
#include "warriors/warrior_controller.h"

namespace {

bool ShowsArrow(const CellHandler* cell) {
    return engine::Node3D(cell->node()).Get("homeArrowShown").toBool();
}

// Every cell that shows a home arrow now, over the routes of all the warriors.
std::set<CellHandler*> ArrowCells(const test::MatchStage& match) {
    std::set<CellHandler*> shown;
    for (PlayerController* seat : match.driver().ActiveSeats())
        for (const WarriorController* w : seat->warriorControllers)
            for (CellHandler* cell : w->currentPath)
                if (ShowsArrow(cell)) shown.insert(cell);
    return shown;
}

TEST(HomeArrows, RunAlongTheHomeRunWhileAWarriorHopsHomeAndStopWithTheMove) {
    test::MatchStage match({.arena = "Thar", .seed = 5});
    ASSERT_TRUE(match.game().StepUntil([&] { return !ArrowCells(match).empty(); }, 1500))
        << "no warrior's move towards home showed the arrows";
    const std::set<CellHandler*> shown = ArrowCells(match);
    for (const CellHandler* cell : shown)
        EXPECT_TRUE(cell->type == CellType::HOME_SAFE || cell->type == CellType::END)
            << "an arrow outside the home run, on " << cell->cellId.toStdString();
    EXPECT_GE(shown.size(), 2u) << "the home cells and the END cell";
    EXPECT_TRUE(match.game().StepUntil([&] { return ArrowCells(match).empty(); }, 30))
        << "the arrows outlived the move";
}

}  // namespace
