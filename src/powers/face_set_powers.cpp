// Even, Odd and Low: the next roll is drawn from their faces. The bots look for good cells and enemies at
// the distances those faces reach.
#include <algorithm>

#include "match/player_controller.h"
#include "powers/card_terms.h"
#include "powers/power_directory.h"
#include "powers/roll_cards.h"

REGISTER_POWER(Even, EvenPower)
REGISTER_POWER(Odd, OddPower)
REGISTER_POWER(Low, LowPower)

namespace {

bool Has(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

// The shape is a function-local static, built on the first call and kept, so the returned
// reference stays valid for the callers that read it in loops.
const FaceSetPower::Shape& EvenPower::shape() const {
    static const Shape even{{1}, {2, 4, 6}, {1, 3, 5}, {1, 3, 5}, false};
    return even;
}

const FaceSetPower::Shape& OddPower::shape() const {
    static const Shape odd{{2, 4}, {1, 3, 5}, {2, 4, 6}, {2, 4, 6}, false};
    return odd;
}

// Low alone sets the last flag, followsBackwards. That lets Direction turn negative and brings in
// trigger 6 and its weight.
const FaceSetPower::Shape& LowPower::shape() const {
    static const Shape low{{}, {1, 2}, {1, 2, 3}, {1, 2, 3}, true};
    return low;
}

// Callers multiply a distance by this sign: for Low on a backwards seat a distance of 2 becomes a
// look at -2. Even and Odd get 1 whatever the seat's state.
int FaceSetPower::Direction() const {
    return shape().followsBackwards && targetPlayer->isBackwards ? -1 : 1;
}

// Not held by a fenced castle at the fence distances; a cell past the end index ends the look.
bool FaceSetPower::Free(const WarriorController& w, int end) const {
    for (const CellPath* route : look::LiveRoutes(w))
        for (int d : shape().fenceDistances) {
            // Breaking here relies on the distances being listed in ascending order. With index 50
            // and end 51, distance 2 gives 52 and ends the look along this route, so a castle
            // beyond the end cannot hold the warrior.
            if (w.warCurrentIndex + d > end) break;
            const CellHandler* c = look::CellAhead(*route, w, d);
            if (!c) break;
            if (look::IsCastle(c) && look::LockedScan(c, *targetPlayer)) return false;
        }
    return true;
}

bool FaceSetPower::IsPowerUsable() {
    const PlayerController& t = *targetPlayer;
    const auto movers = look::Movable(t);
    const int end = look::EndIndex(t);
    // none_of is true for an empty list, so a seat with no movable warrior is refused here too.
    if (std::ranges::none_of(movers, [&](const WarriorController* w) { return Free(*w, end); })) return false;
    // One warrior that is not walled in is enough. It need not be the same one that passed the
    // Free test above.
    if (std::ranges::all_of(movers, [&](const WarriorController* w) {
            return look::Walled(*w, shape().boxedDistances, end);
        }))
        return false;
    return !t.isBackwards;
}

// Replaces the shared test because Low may be played while the seat is backwards: the walls are
// then looked for in the direction of travel. It also refuses a second Low at the same turn count,
// where -1 stands for no use.
bool LowPower::IsPowerUsable() {
    const PlayerController& t = *targetPlayer;
    const auto movers = look::Movable(t);
    if (movers.empty()) return false;
    if (t.lowUseTurn != -1 && t.lowUseTurn == t.numberOfTurnsPlayed) return false;
    const int end = look::EndIndex(t), direction = t.isBackwards ? -1 : 1;
    return !std::ranges::all_of(movers, [&](const WarriorController* w) {
        return look::Walled(*w, {1, 2}, end, 1, direction);
    });
}

// A positive cell at one of the card's distances; the look runs six cells and stops at a fenced castle.
bool FaceSetPower::PositiveAhead() const {
    const int direction = Direction();
    for (const WarriorController* w : look::Movable(*targetPlayer)) {
        // Declared outside the route loop, so one flag serves all routes of a warrior and the next
        // warrior starts with a new one.
        look::LockFlag lock;
        for (const CellPath* route : look::LiveRoutes(*w))
            for (int d = 1; d <= 6; ++d) {
                const CellHandler* c = look::CellAhead(*route, *w, d * direction);
                if (!c) break;
                if (look::IsCastle(c) && lock.Ends(c, *targetPlayer)) break;
                // The unsigned d is compared with the card's distances, since the direction has
                // already gone into the cell lookup. Cells at other distances are still visited
                // because a fenced castle there can end the look.
                if (Has(shape().positiveDistances, d) && look::IsPositive(c)) return true;
            }
    }
    return false;
}

// A warrior of another seat at one of the card's distances, never on a safe or home-safe cell.
bool FaceSetPower::EnemyAhead() const {
    const int direction = Direction();
    for (const WarriorController* w : look::Movable(*targetPlayer)) {
        look::LockFlag lock;
        for (const CellPath* route : look::LiveRoutes(*w))
            for (int d : shape().contactDistances) {
                const CellHandler* c = look::CellAhead(*route, *w, d * direction);
                if (!c) break;
                // Skips this cell but keeps looking at the farther distances along the same route.
                if (c->type == CellType::HOME_SAFE) continue;
                if (look::IsSafe(c)) {
                    if (look::IsCastle(c) && lock.Ends(c, *targetPlayer)) break;
                    continue;
                }
                // A cell may hold occupants that are not warriors; those give null and are passed
                // over, as are the seat's own warriors.
                for (CellOccupant* occupant : c->warriorsInCell)
                    if (WarriorController* x = occupant->warrior(); x && x->player != targetPlayer)
                        return true;
            }
    }
    return false;
}

// Numbers start at 2 and skip 5, in step with the keys in SetBotWeights. Trigger 6 needs a
// backwards seat, which the shared IsPowerUsable refuses and Low's own accepts.
void FaceSetPower::CheckPowerTriggers() {
    const PlayerController& t = *targetPlayer;
    if (PositiveAhead()) Found(2);
    if (EnemyAhead()) Found(3);
    if (look::TurnsPlayed(t) >= terms::Turn(t, 6)) Found(4);
    if (shape().followsBackwards && t.isBackwards) Found(6);
}

void FaceSetPower::SetBotWeights() {
    SetWeights({{"Trigg2Diff1", 50},
                {"Trigg3Diff1", 100},
                {"Trigg4Diff1", 100},
                {"Trigg3Diff1SprintThreePlayer", 100},
                {"Trigg3Diff1CircuitThreePlayer", 100}});
    if (shape().followsBackwards) AddWeight("Trigg6Diff1", 100);
}
