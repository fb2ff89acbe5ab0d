#pragma once
// The checker of a board: it sets the board up as a match does (the seats of the arena's mode, their cells
// named, the builder initialised), walks every warrior's routes and names the board and the cell that
// breaks a rule. Rules of other parts of the match (the hazard chains) join through AddBoardRule.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "match/board/base_grid_map.h"
#include "match/board/board_description.h"
#include "match/board/board_seat_view.h"

class LevelBoard;

struct BoardFault {
    QString board, cellId, message;
    QString Text() const;  // "Thar: cell Red_3: ..."
};

// One warrior's candidate routes: [base cell] + the builder's answer, as the warriors assemble them.
struct WarriorRoutes {
    int seat = 0;     // position in the seat list
    int warrior = 0;  // base cell index
    std::vector<CellPath> routes;
};

// A board set up for checking.
struct CheckedBoard {
    const LevelBoard* board = nullptr;
    QString name;
    std::vector<int> sceneSeats;                        // the active seats' scene indexes, in seat order
    std::vector<std::unique_ptr<BoardSeatView>> seats;  // in seat order; the human's first
    BoardMatchView match;
    CellPath boardCells;  // what the match set-up gives the builder
    std::vector<WarriorRoutes> warriors;
    bool forked = false;  // the routes fork and the warriors keep four candidates

    BoardSeatView& seat(size_t i) const { return *seats[i]; }
};

class BoardFaults {
public:
    explicit BoardFaults(QString board) : board(std::move(board)) {}
    void Add(const CellHandler* cell, QString message);
    void Add(QString message) { Add(nullptr, std::move(message)); }
    const std::vector<BoardFault>& list() const { return faults; }

private:
    QString board;
    std::vector<BoardFault> faults;
};

using BoardRule = std::function<void(const CheckedBoard&, BoardFaults&)>;
// Adds a rule that every later check also runs.
void AddBoardRule(BoardRule rule);

// The seat names a check gives the scene seats, as the seats' data assets would.
QString CheckSeatName(int sceneSeat);
// The seats that play: on YLayout by the driver's index lists, elsewhere the scene's lists.
std::vector<int> ActiveSceneSeats(const BoardLayoutData& data, LevelMode mode);

// On Collision2P the seat whose turn it is has its own junction as the centre and the other's as the
// castle centre, as the seat's turn start sets them.
void TakeTurnJunctions(const CheckedBoard& checked, size_t turn);

CheckedBoard SetUpForCheck(const LevelBoard& board);
std::vector<BoardFault> CheckBoard(const LevelBoard& board);
