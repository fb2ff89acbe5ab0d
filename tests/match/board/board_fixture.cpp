/*
 * Builds boards from templates under one shared stage and loads the descriptions that the tests
 * start from.
 */
#include "board_fixture.h"

#include <QFile>

#include "engine/core/content.h"
#include "engine/runtime/templates.h"

namespace test {

BoardStage::BoardStage() {
    stage = engine::Instantiate("BoardStage");
    stageRoot = stage.Find("stageRoot");
}

LevelBoard& BoardStage::Build(BoardLayoutData data, const std::function<void(LevelBoard&)>& beforeStart) {
    engine::Node made = engine::Instantiate("LevelBoard", stageRoot);
    auto* board = made.Get<LevelBoard>();
    board->Build(std::move(data));
    // Runs between building and the first step, so it sees cells that exist but have not started,
    // and can still set what they read at start.
    if (beforeStart) beforeStart(*board);
    headless.Step(0.05);  // the cells start
    return *board;
}

BoardLayoutData FixtureBoard(const QString& name) {
    return LoadBoardFile(engine::ContentDir() + "/tests/match/board/boards/" + name + ".json");
}

BoardDescription ShippedDescription(const QString& name) {
    return LoadBoard(name).description;
}

engine::Node3D BoardStage::Piece() const {
    return engine::Node3D(engine::Instantiate("BoardGroup", stageRoot));
}

}  // namespace test
