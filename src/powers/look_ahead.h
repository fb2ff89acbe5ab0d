#pragma once
// The board terms that the cards' bot rules walk along the warriors' routes: live routes and the cells at a
// distance on them, a seat's end index, castle cells and their Fence lock, the lock flag a walk keeps per
// warrior, and the contact scan. They only read the board.
#include <QString>
#include <vector>

#include "match/board/cell_handler.h"
#include "match/board/match_types.h"
#include "warriors/warrior_controller.h"

class PlayerController;

namespace look {

using Seats = std::vector<PlayerController*>;
using Warriors = std::vector<WarriorController*>;

Seats Opponents(const PlayerController& seat);
Seats ActiveSeats();
PlayerController* SeatOf(const WarriorController& w);
// Movable warriors with no extra flags (neither frozen nor imprisoned, not held by a fenced castle).
Warriors Movable(const PlayerController& seat);
// Movable among the warriors still in the game (the base included).
Warriors MovableInGame(const PlayerController& seat);
int Progress(const PlayerController& seat);
// A seat played by the bots of an ordinary match: its turn thresholds come one turn later.
bool IsAiSeat(const PlayerController& seat);
int TurnsPlayed(const PlayerController& seat);

// The position of the seat's END cell on its first warrior's route; -1 when it is not there.
int EndIndex(const PlayerController& seat);
int IndexOf(const CellPath& route, const CellHandler* cell);
// The candidate routes on which the warrior stands at its index.
std::vector<const CellPath*> LiveRoutes(const WarriorController& w);
// The cell d ahead of the warrior on a route (behind for negative d), or null past either end.
CellHandler* CellAhead(const CellPath& route, const WarriorController& w, int d);

bool IsCastle(const CellHandler* cell);
bool IsSafe(const CellHandler* cell);
QString OwnerName(const CellHandler* cell);
bool IsNegative(const CellHandler* cell);
bool IsPositive(const CellHandler* cell);
bool Runs(const WarriorController& w, PowerType power);
bool OnCastle(const WarriorController& w);
bool InPlay(const WarriorController& w);
bool AnyFenceRunning();

// Castle lock as the triggers see it (the board's layout) and as the usability tests see it (the set-up's).
bool LockedScan(const CellHandler* castle, const PlayerController& t);
bool LockedUsable(const CellHandler* castle, const PlayerController& t);

// One per warrior of a walk: after one locked castle, each later route ends at the first castle tested.
struct LockFlag {
    bool set = false;
    // Tests a castle cell; true when the walk along this route ends here.
    bool Ends(const CellHandler* castle, const PlayerController& t);
};

// Whether a warrior of one side stands on a cell that a mover of the other side reaches: a mover of another
// seat reaching a warrior of t, or a mover of t reaching an enemy.
bool IsContact(const WarriorController& mover, const WarriorController& other, const PlayerController& t);
// The contact scan over the distances (in rising order) for the movers; true at the first contact. A locked
// castle ends the look along its route; with `stickyLock` (the lock flag) every later route of that mover
// also ends at its first castle.
bool ContactScan(const std::vector<int>& distances, const Warriors& movers, const PlayerController& t,
                 bool stickyLock = true);
// Every movable warrior of every seat in play, seats in order.
Warriors AllMovers();

// A warrior is walled when, for every distance, as many of its live routes have a negative cell there
// (before the end index) as it has candidate routes; a warrior without candidate routes is walled.
bool Walled(const WarriorController& w, const std::vector<int>& distances, int endIndex,
            int firstPosition = 0, int direction = 1);
// Whether a castle locked in the usability form lies at one of the distances (up to the end index) on a
// live route of the warrior.
bool Blocked(const WarriorController& w, const std::vector<int>& distances, int endIndex,
             const PlayerController& t);

std::vector<int> Range(int from, int to);

}  // namespace look
