#pragma once
// A small board for the warriors: two seats, A and B, whose routes share cells both ways, so that a warrior
// can capture outbound and returning enemies, raid a castle and finish within a few rolls.
//
//   A's route: Ab  A1(start) A2  A3  B1  BT(B's castle) B1  B2  AH(home safe) AE(end)
//   B's route: Bb  B1(start) B2  B3  A1  AT(A's castle) A1  A2  BH(home safe) BE(end)
#include <gtest/gtest.h>

#include <QStringList>
#include <map>

#include "match/board/cell_handler.h"
#include "platform/services.h"
#include "support/game.h"
#include "warriors/warrior_controller.h"
#include "warriors/warrior_seat.h"

namespace test {

// A seat that writes down what the warriors tell it.
class FixtureSeat : public WarriorSeat {
public:
    void OnWarriorMoveComplete(bool) override { ++movesEnded; }
    void OnTolvaneComplete() override { ++raidsCompleted; }
    void DisplayInfo(const QString& text, QVector3D, const QString&, QVector2D, float) override {
        texts << text;
    }
    void PlayPortrait(const QString& animation) override { portraits << animation; }
    int movesEnded = 0, raidsCompleted = 0;
    QStringList texts, portraits;
};

class FixtureMatch : public WarriorMatch {
public:
    WarriorSeat* current = nullptr;
    std::map<const WarriorSeat*, CellPath> routes;
    WarriorSeat* currentPlayer() const override { return current; }
    WarriorSeat* GetRandomTarget(const QString& userId) const override;
    CellPath RouteOf(const WarriorSeat& seat) const override { return routes.at(&seat); }
    // On YLayout the same routes come from the tree: out along the own arm, home along the target's.
    CellPath TreeRoute(CellHandler* from, CellHandler* to) const override;
    std::function<CellHandler*(const QString&)> cellNamed;
    int directionPrompts = 0;
    std::function<void(WarriorSeat*, int)> directionAnswer;  // the prompt's answer, for the test to give
    void DirectionInit(WarriorSeat&, std::function<void(WarriorSeat*, int)> answer) override {
        ++directionPrompts;
        directionAnswer = std::move(answer);
    }
    std::vector<CellPath> AllPossiblePaths(const WarriorSeat&) const override { return {}; }
    CellPath PathFromCenterToTolvane(int, const WarriorSeat&) const override { return {}; }
};

class WarriorBoard {
public:
    WarriorBoard();
    ~WarriorBoard();

    CellHandler* cell(const QString& id) const { return cells.at(id); }
    // A warrior of a seat put on a cell of its route in a state; index as on the seat's route.
    WarriorController* Place(FixtureSeat& seat, int warrior, WarriorState state, int routeIndex);
    // Plays a move by a roll and steps until the seat has been told the move ended.
    bool Move(WarriorController* w, int roll, double maxSeconds = 20);
    Game& game() { return headless; }

    FixtureSeat a, b;
    FixtureMatch match;
    std::vector<WarriorController*> warriorsA, warriorsB;

private:
    CellHandler* MakeCell(const QString& id, CellType type, float x, float z);
    Game headless;
    std::unique_ptr<platform::Services> services;
    engine::Node stage, root;
    std::map<QString, CellHandler*> cells;
};

// A test on the small board, with its two seats at hand.
class WarriorTest : public testing::Test {
protected:
    WarriorBoard board;
    FixtureSeat& a = board.a;
    FixtureSeat& b = board.b;
    CellHandler* cell(const char* id) { return board.cell(id); }
    static bool Holds(const CellHandler* c, const WarriorController* w);
    // Steps until the warrior stands on the cell.
    bool Settle(WarriorController* w, const CellHandler* where) {
        return board.game().StepUntil([&] { return Holds(where, w); }, 10);
    }
};

}  // namespace test
