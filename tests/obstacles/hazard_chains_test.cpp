/*
 * Runs the hazard-chain check over the shipped boards, which must give no faults, and over small
 * hand-made layouts, which must be judged as a table says. Both tests build a board on a stage and
 * set it up before the check reads it. The table test ties hazards to cells by writing obstacle
 * indexes into a route and matching entries into a fresh LevelDetails.
 */
#include <gtest/gtest.h>

#include "match/board/board_check.h"
#include "match/board/board_fixture.h"
#include "match/board/cell_handler.h"
#include "obstacles/hazard_chains.h"

namespace {

QString Text(const std::vector<BoardFault>& faults) {
    QStringList lines;
    for (const BoardFault& fault : faults) lines << fault.Text();
    return lines.join('\n');
}

// Every level of every arena keeps its hazard chains finite.
TEST(HazardChains, EveryShippedLevelPasses) {
    test::BoardStage stage;
    for (const QString& name : ShippedBoards()) {
        CheckedBoard board = SetUpForCheck(stage.Build(name));
        std::vector<BoardFault> faults = CheckArenaHazardChains(board);
        EXPECT_TRUE(faults.empty()) << Text(faults).toStdString();
    }
}

// Hazards placed on the first warrior's route of Thar, by route position, under fresh obstacle indexes.
struct Placed {
    int offsetFromStart;  // positive: from the route's start; negative: from its end
    SpecialCellType kind;
};
struct Chain {
    const char* what;
    std::vector<Placed> hazards;
    bool faulty;
};

// A spring throws three cells on, spikes three back and a boulder six back. So 8 to 11 to 8 never
// ends, nor does 8 to 11 to 14 to 8, and a spring at size - 2 aims at size + 1, past the last
// index.
const Chain kChains[] = {
    {"a spring three cells before spikes",
     {{8, SpecialCellType::SPRING}, {11, SpecialCellType::SPIKE}},
     true},
    {"two springs onto a boulder",
     {{8, SpecialCellType::SPRING}, {11, SpecialCellType::SPRING}, {14, SpecialCellType::CAUGHT}},
     true},
    {"a spring on the cell before the end", {{-2, SpecialCellType::SPRING}}, true},
    {"a spring onto a jail", {{8, SpecialCellType::SPRING}, {11, SpecialCellType::IMPRISION}}, false},
    {"a boulder where a release lands", {{1, SpecialCellType::CAUGHT}}, true},
    {"spikes where a release lands", {{1, SpecialCellType::SPIKE}}, true},
    {"spikes a cell further on", {{2, SpecialCellType::SPIKE}}, false},
    {"spikes onto a spring that lands on plain cells",
     {{8, SpecialCellType::SPRING}, {9, SpecialCellType::SPIKE}},
     false},
};

TEST(HazardChains, LoopsAndOvershootsAreNamedAndFiniteChainsPass) {
    test::BoardStage stage;
    for (const Chain& chain : kChains) {
        CheckedBoard board = SetUpForCheck(stage.Build("Thar"));
        const CellPath& route = board.warriors.front().routes.front();
        LevelDetails level("Fixture");
        // Clears the board's own indexes first, so that the numbers given out below match only
        // this row's cells.
        for (CellHandler* cell : board.boardCells) cell->obstacleCellIndex = 0;
        int index = 90;
        for (const Placed& placed : chain.hazards) {
            const int at = placed.offsetFromStart >= 0 ? placed.offsetFromStart
                                                       : int(route.size()) + placed.offsetFromStart;
            // The increment comes first, so a row's hazards are numbered 91, 92, 93, and the level
            // entry below must carry the same number as the cell.
            route[size_t(at)]->obstacleCellIndex = ++index;
            level.obstaclesData.emplace_back(index, placed.kind);
        }
        std::vector<BoardFault> faults = CheckHazardChains(board, level);
        EXPECT_EQ(!faults.empty(), chain.faulty) << chain.what << "\n" << Text(faults).toStdString();
        for (const BoardFault& fault : faults)
            EXPECT_TRUE(fault.Text().startsWith("Thar level Fixture: cell ")) << fault.Text().toStdString();
    }
}

}  // namespace
