#pragma once
// Fills the face choice's picture of the match from the live driver and seats, and writes back what a roll
// changed: the seats' dice counters and the driver's tallies. Taken afresh before every decision, so the
// choice always sees the board as it stands.
#include <deque>
#include <map>

#include "dice/dice_match.h"

class CellHandler;
class GameController;
class PlayerController;

class SeatDiceSnapshot {
public:
    // Rebuilds `into` for a roll of `current`.
    void Take(const GameController& match, const PlayerController& current, DiceMatch& into);
    // Copies the counters and tallies of the last snapshot back to the seats and the driver.
    void WriteBack(GameController& match) const;

private:
    const DiceCell* Cell(const CellHandler* cell);
    DiceRoute Route(const std::vector<CellHandler*>& cells);
    void AddSeat(PlayerController& seat, DiceMatch& into);

    std::deque<DiceCell> cells;  // stable addresses for the routes
    std::map<const CellHandler*, const DiceCell*> byHandler;
    std::map<const void*, int> seatIndex;  // a seat's place in DiceMatch::seats
    std::deque<DiceCounters> counters;
    std::vector<PlayerController*> seats;
    DiceTallies tallies;
};
