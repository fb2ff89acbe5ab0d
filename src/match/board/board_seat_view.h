#pragma once
// A seat as the board alone sees it: the cells of its arm named after it, its lane, START, END and castle.
// The board checker and the board's tests stand these in for the seats; the seat's own set-up uses the same
// functions for its cells.
#include <QString>
#include <vector>

#include "engine/runtime/node3d.h"
#include "match/board/board_seat.h"

class CellHandler;

// The active cells below a holder, at any depth, in scene order.
std::vector<CellHandler*> SeatCells(const engine::Node3D& cellHolder);
// Gives each cell the id "{playerName}_{index}".
void NameSeatCells(const std::vector<CellHandler*>& cells, const QString& playerName);
// The first cell of a type; null when there is none.
CellHandler* FirstOfType(const std::vector<CellHandler*>& cells, CellType type);

class BoardSeatView : public BoardSeat {
public:
    QString name;
    engine::Node3D cellHolder, cellParent;
    std::vector<CellHandler*> cells, baseCells;
    CellHandler* start = nullptr;
    CellHandler* end = nullptr;
    CellHandler* castle = nullptr;
    CellHandler* centerCell = nullptr;
    int direction = -1;
    bool bot = false, botForAI = false;

    // Names the arm's cells and finds the seat's cells, as the seat's set-up does.
    void Init(LayoutType builderLayout);

    QString playerName() const override { return name; }
    std::vector<CellHandler*> laneCells() const override;
    CellHandler* startCell() const override { return start; }
    CellHandler* endCell() const override { return end; }
    CellHandler* tolvaneCell() const override { return castle; }
    int directionSelected() const override { return direction; }
    bool isBot() const override { return bot; }
    bool isBotForAI() const override { return botForAI; }
};

class BoardMatchView : public BoardMatch {
public:
    LevelMode mode = LevelMode::ThreePlayer;
    Battlefield field = Battlefield::NA;
    std::vector<BoardSeat*> active, order3P;
    bool testRun = false;

    LevelMode levelMode() const override { return mode; }
    Battlefield battlefield() const override { return field; }
    std::vector<BoardSeat*> activePlayers3P() const override { return order3P; }
    std::vector<BoardSeat*> GetOtherPlayers(const QString& playerId) const override;
    bool isTestRun() const override { return testRun; }
};
