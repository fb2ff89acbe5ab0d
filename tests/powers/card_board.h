#pragma once
// A straight board for the cards: every seat runs the same shared track in the same direction, so warriors
// of different seats meet ahead of each other, and each seat's route passes the other seat's castle.
//
//   A's route: A_b  T0 .. T7  B_C(B's castle)  T8 .. T13  A_E
//   B's route: B_b  T0 .. T7  A_C(A's castle)  T8 .. T13  B_E
//   C's route (three seats only): C_b  T0 .. T7  A_C  T8 .. T13  C_E
//
// A is the human seat, B (and C) AI bots. Indices are route indices: 0 the base, 1 to 8 T0 to T7, 9 the
// castle, 10 to 15 T8 to T13, 16 the END cell.
#include <map>
#include <memory>

#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "platform/services.h"
#include "support/game.h"
#include "warriors/warrior_controller.h"

namespace test {

class CardBoard {
public:
    explicit CardBoard(int seats = 2);
    ~CardBoard();

    static constexpr int kCastle = 9, kEnd = 16;

    CellHandler* cell(const QString& id) const { return cells.at(id); }
    // The cell at a route index of the seat's route.
    CellHandler* At(const PlayerController& seat, int index) const;
    // Puts a warrior of the seat on its route; the seat's progress is brought up to date.
    WarriorController* Put(PlayerController& seat, int warrior, int index,
                           WarriorState state = WarriorState::Active);
    void Mark(int trackIndex, SpecialCellType type);
    void Fence(PlayerController& seat);
    void Refresh();
    Game& game() { return headless; }

    GameController driver;
    PlayerController a, b, c;
    std::vector<PlayerController*> seats;

private:
    CellHandler* MakeCell(const QString& id, CellType type, SpecialCellType special = SpecialCellType::NA);
    Game headless;
    std::unique_ptr<platform::Services> services;
    engine::Node stage, root;
    std::map<QString, CellHandler*> cells;
    std::map<const PlayerController*, CellPath> routes;
};

}  // namespace test
