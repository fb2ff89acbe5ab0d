// The arrows along a seat's home run while one of its warriors hops home.
#include <gtest/gtest.h>

#include <algorithm>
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

// Within three steps before the END cell of a route: where a board without home cells shows the way home.
bool NearTheEnd(const test::MatchStage& match, const CellHandler* cell) {
    for (PlayerController* seat : match.driver().ActiveSeats())
        for (const WarriorController* w : seat->warriorControllers) {
            const CellPath& route = w->currentPath;
            const auto end = std::ranges::find(route, seat->endCell);
            if (end == route.end()) continue;
            for (long k = 0; k <= 3 && k <= end - route.begin(); ++k)
                if (*(end - k) == cell) return true;
        }
    return false;
}

// On a board with home cells, and on two without (a two-seat and a three-seat one).
class HomeArrows : public testing::TestWithParam<const char*> {};

TEST_P(HomeArrows, RunAlongTheHomeRunWhileAWarriorHopsHomeAndStopWithTheMove) {
    test::MatchStage match({.arena = GetParam(), .seed = 5});
    ASSERT_TRUE(match.game().StepUntil([&] { return !ArrowCells(match).empty(); }, 1500))
        << "no warrior's move towards home showed the arrows";
    const std::set<CellHandler*> shown = ArrowCells(match);
    const bool homeCells =
        std::ranges::any_of(shown, [](const CellHandler* c) { return c->type == CellType::HOME_SAFE; });
    for (const CellHandler* cell : shown)
        EXPECT_TRUE(cell->type == CellType::HOME_SAFE || cell->type == CellType::END ||
                    (!homeCells && NearTheEnd(match, cell)))
            << "an arrow outside the home run, on " << cell->cellId.toStdString();
    EXPECT_TRUE(std::ranges::any_of(shown, [](const CellHandler* c) { return c->type == CellType::END; }));
    EXPECT_GE(shown.size(), 2u) << "the home cells or the last stretch, and the END cell";
    EXPECT_TRUE(match.game().StepUntil([&] { return ArrowCells(match).empty(); }, 30))
        << "the arrows outlived the move";
}

INSTANTIATE_TEST_SUITE_P(Boards, HomeArrows, testing::Values("Thar", "Himalaya", "Ziruri"));

}  // namespace
