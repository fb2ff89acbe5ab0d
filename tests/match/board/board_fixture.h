#pragma once
// Boards built by the real level template under a lit stage in the headless game.
#include <QString>
#include <functional>

#include "match/board/board_description.h"
#include "match/board/level_board.h"
#include "support/game.h"

namespace test {

class BoardStage {
public:
    BoardStage();
    // A board of a laid-out description, built under the stage; `beforeStart` runs before its cells start.
    LevelBoard& Build(BoardLayoutData data, const std::function<void(LevelBoard&)>& beforeStart = {});
    LevelBoard& Build(const QString& shippedName) { return Build(LoadBoard(shippedName)); }
    engine::Node root() const { return stage; }
    // A bare node on the stage, to stand for a piece or a seat.
    engine::Node3D Piece() const;
    Game& game() { return headless; }

private:
    Game headless;
    engine::Node stage, stageRoot;
};

// A board description of the tests' own, from tests/match/board/boards/.
BoardLayoutData FixtureBoard(const QString& name);
BoardDescription ShippedDescription(const QString& name);

}  // namespace test
