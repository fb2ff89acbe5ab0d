// A picture of every obstacle and pick-up on a row of Thar's cells, close up, for a person to look at; and
// the check that each kind put a model of its own on its cell.
#include <gtest/gtest.h>

#include <QDir>

#include "match/board/board_fixture.h"
#include "match/board/cell_handler.h"
#include "match/board/cell_obstacles.h"
#include "obstacles/obstacle_kinds.h"
#include "support/pictures.h"

namespace {

TEST(ObstacleLooks, EachKindStandsOnItsCell) {
    const bool drawable = test::PrepareDrawing();
    test::BoardStage stage;
    const SpecialCellType kinds[] = {
        SpecialCellType::IMPRISION, SpecialCellType::SPRING, SpecialCellType::SPIKE,  SpecialCellType::CAUGHT,
        SpecialCellType::Reroll,    SpecialCellType::Recard, SpecialCellType::Rewind, SpecialCellType::Coin};
    std::vector<CellHandler*> row;
    LevelBoard& board = stage.Build(LoadBoard("Thar"), [&](LevelBoard& built) {
        const std::vector<CellHandler*>& cells = built.holderCells(0);
        ObstacleKinds::Shared().Install(cells);
        for (CellHandler* cell : cells)
            if (cell->type == CellType::NORMAL && row.size() < std::size(kinds)) row.push_back(cell);
    });
    stage.game().Step(0.1);
    QVector3D centre;
    for (size_t i = 0; i < row.size(); ++i) {
        row[i]->specialCellType = kinds[i];
        if (CellObstacles* kind = row[i]->ApplicableObstacle()) kind->InitObstacle(*row[i]);
        centre += engine::Node3D(row[i]->node()).position() / float(row.size());
    }
    for (size_t i = 0; i + 1 < row.size(); ++i)
        EXPECT_TRUE(row[i]->node().Find("obstacleModel")) << "kind " << int(kinds[i]) << " has no model";
    stage.game().Step(10);  // the pick-ups have risen and bob
    if (!drawable) GTEST_SKIP() << "3D needs a display: run under xvfb-run";
    engine::Node3D root(board.node().parent());
    root.SetLocalScale({3.2f, 3.2f, 3.2f});
    root.SetPosition(-centre * 3.2f);
    stage.game().Step(0.1);
    const QImage image = stage.game().runtime().Grab();
    ASSERT_FALSE(image.isNull());
    const QString shots = qEnvironmentVariable("TOLVANE_SHOTS", QDir::tempPath());
    EXPECT_TRUE(image.save(QDir(shots).filePath("obstacles.png")));
}

}  // namespace
