/*
 * Answers questions about the cells ahead of a warrior for the card rules. LiveRoutes picks the
 * routes that fit where the warrior stands, CellAhead steps along one of them, and ContactScan,
 * Walled and Blocked combine the two into yes-or-no results. Seats and layout are read afresh from
 * the match on each call; the only memory is the LockFlag that a scan carries from route to route.
 */
#include "powers/look_ahead.h"

#include <algorithm>

#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/user_data.h"

namespace look {

Seats Opponents(const PlayerController& seat) {
    return GameController::instance()->GetOtherPlayers(seat.userId);
}

Seats ActiveSeats() {
    return GameController::instance()->ActiveSeats();
}

PlayerController* SeatOf(const WarriorController& w) {
    // Null when the warrior has no player or its player is not a PlayerController.
    return dynamic_cast<PlayerController*>(w.player);
}

Warriors Movable(const PlayerController& seat) {
    return seat.GetMovableWarriors(false, false);
}

Warriors MovableInGame(const PlayerController& seat) {
    return seat.GetMovableWarriors(false, false, seat.GetWarriorsInGame());
}

int Progress(const PlayerController& seat) {
    return seat.progressCalculator.GetPlayerProgress();
}

bool IsAiSeat(const PlayerController& seat) {
    return seat.isBot(true) && seat.IsBotForAI();
}

int TurnsPlayed(const PlayerController& seat) {
    return seat.numberOfTurnsPlayed;
}

// Compares ids, so a different cell object with the same id matches. Gives the first match, or -1
// for a null or absent cell.
int IndexOf(const CellPath& route, const CellHandler* cell) {
    if (!cell) return -1;
    for (size_t i = 0; i < route.size(); ++i)
        if (route[i] && route[i]->cellId == cell->cellId) return int(i);
    return -1;
}

// Measured on the first warrior's current path. The result is -1 without warriors or when the end
// cell is not on that path; Walled and Blocked then find nothing ahead.
int EndIndex(const PlayerController& seat) {
    if (seat.warriorControllers.empty()) return -1;
    return IndexOf(seat.warriorControllers.front()->currentPath, seat.endCell);
}

// A route is live when its cell at the warrior's index has the id of the cell it stands on. At
// index 10, a route whose slot 10 holds another cell is dropped.
std::vector<const CellPath*> LiveRoutes(const WarriorController& w) {
    std::vector<const CellPath*> live;
    const int i = w.warCurrentIndex;
    for (const CellPath& route : w.paths)
        if (i >= 0 && i < int(route.size()) && w.currentCell && route[size_t(i)] &&
            route[size_t(i)]->cellId == w.currentCell->cellId)
            live.push_back(&route);
    return live;
}

// `d` may be negative, as when Walled looks backwards. Null means off either end of the route or
// an empty slot.
CellHandler* CellAhead(const CellPath& route, const WarriorController& w, int d) {
    const int at = w.warCurrentIndex + d;
    return at >= 0 && at < int(route.size()) ? route[size_t(at)] : nullptr;
}

bool IsCastle(const CellHandler* cell) {
    return cell && cell->type == CellType::TOLVANE;
}

bool IsSafe(const CellHandler* cell) {
    return cell && cell->specialCellType == SpecialCellType::SAFECELL;
}

QString OwnerName(const CellHandler* cell) {
    // The owner is the part of the id before the first underscore, so "A_5" gives "A"; it is
    // compared with a seat's userId.
    return cell ? cell->cellId.section('_', 0, 0) : QString();
}

bool IsNegative(const CellHandler* cell) {
    return cell && cell->GetCellEffect() == CellEffect::Negative;
}

bool IsPositive(const CellHandler* cell) {
    return cell && cell->GetCellEffect() == CellEffect::Positive;
}

bool Runs(const WarriorController& w, PowerType power) {
    return std::ranges::find(w.runningPowers, power) != w.runningPowers.end();
}

bool OnCastle(const WarriorController& w) {
    return IsCastle(w.currentCell);
}

bool InPlay(const WarriorController& w) {
    return w.state == WarriorState::Active || w.state == WarriorState::Tolvane;
}

bool AnyFenceRunning() {
    return std::ranges::any_of(ActiveSeats(),
                               [](const PlayerController* s) { return s->IsPowerRunning(PowerType::Fence); });
}

namespace {

bool OwnerRunsFence(const CellHandler* castle, const Seats& seats) {
    const QString owner = OwnerName(castle);
    return std::ranges::any_of(seats, [&](const PlayerController* s) {
        return s->userId == owner && s->IsPowerRunning(PowerType::Fence);
    });
}

}  // namespace

// In Sprint a Fence run by any seat, `t` included, locks every castle. In other layouts only the
// castle of an opponent whose Fence runs is locked.
bool LockedScan(const CellHandler* castle, const PlayerController& t) {
    if (GameController::instance()->layout == LayoutType::Sprint) return AnyFenceRunning();
    return OwnerRunsFence(castle, Opponents(t));
}

bool LockedUsable(const CellHandler* castle, const PlayerController& t) {
    if (OwnerRunsFence(castle, Opponents(t))) return true;
    return UserData::layoutSelected == LayoutType::Sprint && AnyFenceRunning();
}

// Once a locked castle has been met, every later castle ends the walk too, until the flag is
// reset.
bool LockFlag::Ends(const CellHandler* castle, const PlayerController& t) {
    if (!LockedScan(castle, t) && !set) return false;
    set = true;
    return true;
}

// True when exactly one of the two belongs to `t`; two warriors of other seats are no contact.
bool IsContact(const WarriorController& mover, const WarriorController& other, const PlayerController& t) {
    const bool moverIsT = mover.player == &t, otherIsT = other.player == &t;
    return moverIsT != otherIsT;
}

bool ContactScan(const std::vector<int>& distances, const Warriors& movers, const PlayerController& t,
                 bool stickyLock) {
    for (const WarriorController* w : movers) {
        LockFlag lock;
        for (const CellPath* route : LiveRoutes(*w)) {
            if (!stickyLock) lock = {};
            for (int d : distances) {
                const CellHandler* c = CellAhead(*route, *w, d);
                // Leaving the loop here relies on ascending distances, as everything farther is
                // then off the route too.
                if (!c) break;
                if (c->type == CellType::HOME_SAFE) continue;
                // Only warriors of `t` can make contact on such a cell; other movers look past it.
                if (c->specialCellType == SpecialCellType::IMPRISION && w->player != &t) continue;
                if (IsSafe(c)) {
                    // A castle is tested for a lock only if it is also a safe cell, and a lock
                    // ends this route, not the scan.
                    if (IsCastle(c) && lock.Ends(c, t)) break;
                    continue;
                }
                for (CellOccupant* occupant : c->warriorsInCell)
                    if (WarriorController* x = occupant->warrior(); x && IsContact(*w, *x, t)) return true;
            }
        }
    }
    return false;
}

Warriors AllMovers() {
    Warriors all;
    for (const PlayerController* seat : ActiveSeats())
        for (WarriorController* w : Movable(*seat)) all.push_back(w);
    return all;
}

// Every distance must meet a negative cell on all of the warrior's paths. With two paths, index 10
// and distances 5 and 6, cells 15 and 16 must be negative on both. The end cell never counts, so
// an end index of 16 makes the result false.
bool Walled(const WarriorController& w, const std::vector<int>& distances, int endIndex, int firstPosition,
            int direction) {
    const size_t all = w.paths.size();
    const auto live = LiveRoutes(w);
    for (int d : distances) {
        size_t negative = 0;
        for (const CellPath* route : live) {
            const int at = w.warCurrentIndex + d * direction;
            if (at < firstPosition || at >= endIndex) continue;
            if (const CellHandler* c = CellAhead(*route, w, d * direction); IsNegative(c)) ++negative;
        }
        if (negative != all) return false;
    }
    return true;
}

// One locked castle on one live route is enough. Unlike in Walled, the end cell is included: from
// index 10 with the end at 16, distance 6 is still examined.
bool Blocked(const WarriorController& w, const std::vector<int>& distances, int endIndex,
             const PlayerController& t) {
    for (const CellPath* route : LiveRoutes(w))
        for (int d : distances) {
            if (w.warCurrentIndex + d > endIndex) break;
            const CellHandler* c = CellAhead(*route, w, d);
            if (!c) break;
            if (IsCastle(c) && LockedUsable(c, t)) return true;
        }
    return false;
}

// Both ends are included, so Range(1, 4) gives 1, 2, 3, 4; the list is empty when `from` exceeds
// `to`.
std::vector<int> Range(int from, int to) {
    std::vector<int> values;
    for (int v = from; v <= to; ++v) values.push_back(v);
    return values;
}

}  // namespace look
