#include <gtest/gtest.h>

#include <functional>

#include "board_fixture.h"
#include "match/board/board_check.h"

namespace {

QString Faults(const std::vector<BoardFault>& faults) {
    QStringList lines;
    for (const BoardFault& fault : faults) lines << fault.Text();
    return lines.join('\n');
}

// Every shipped board, and the Dash board that no arena uses, obeys every rule.
TEST(BoardCheck, EveryShippedBoardAndTheDashFixturePass) {
    test::BoardStage stage;
    for (const QString& name : ShippedBoards()) {
        LevelBoard& board = stage.Build(name);
        std::vector<BoardFault> faults = CheckBoard(board);
        EXPECT_TRUE(faults.empty()) << Faults(faults).toStdString();
    }
    std::vector<BoardFault> faults = CheckBoard(stage.Build(test::FixtureBoard("DashFixture")));
    EXPECT_TRUE(faults.empty()) << Faults(faults).toStdString();
}

}  // namespace
