// Twice, Thrice and Tripler: the bots' side. The seat arms the card and its roll handling applies it.
#include <algorithm>

#include "match/game_controller.h"
#include "match/player_controller.h"
#include "powers/card_terms.h"
#include "powers/power_directory.h"
#include "powers/roll_cards.h"

REGISTER_POWER(Twice, TwicePower)
REGISTER_POWER(Thrice, ThricePower)
REGISTER_POWER(Tripler, TriplerPower)

int TwicePower::UseTurn(const PlayerController& t) const {
    return t.twiceUseTurn;
}

int ThricePower::UseTurn(const PlayerController& t) const {
    return t.thriceUseTurn;
}

// One unblocked movable warrior is enough. With nothing movable any_of is false, so the card is
// refused as well.
bool ExtraRollPower::AnyFreeMover() const {
    const PlayerController& t = *targetPlayer;
    const int end = look::EndIndex(t);
    const auto movers = look::Movable(t);
    return std::ranges::any_of(
        movers, [&](const WarriorController* w) { return !look::Blocked(*w, look::Range(1, 6), end, t); });
}

bool ExtraRollPower::IsPowerUsable() {
    const PlayerController& t = *targetPlayer;
    // The turn count n serves two refusals below: the seat's previous card choice (prevTurn) and
    // the last use of this same kind (UseTurn).
    const int n = look::TurnsPlayed(t);
    // A second card choice at the same turn counter skips these kinds, except in the last phase.
    if (GameController::instance()->gamePhase != 2 && n == t.prevTurn) return false;
    if (look::Movable(t).empty()) return false;
    // A use turn of -1 means no use is recorded. With n at 4, a thriceUseTurn of 4 refuses Thrice
    // for the rest of that turn, while a twiceUseTurn of -1 leaves Twice open.
    if (UseTurn(t) != -1 && UseTurn(t) == n) return false;
    return AnyFreeMover() && !t.isBackwards;
}

// Reports three consecutive trigger numbers starting at turnA: Twice and Thrice pass 4 and get 4
// to 6, Tripler passes 5 and gets 5 to 7. The first is an equality test, so it holds at a single
// turn count, while the second stays true from its turn on.
void ExtraRollPower::RaceTriggers(int turnA) {
    const PlayerController& t = *targetPlayer;
    const int n = look::TurnsPlayed(t);
    if (n == terms::Turn(t, 6)) Found(turnA);
    if (n >= terms::Turn(t, 7)) Found(turnA + 1);
    if (terms::OpponentNeedsBelow(t, 18)) Found(turnA + 2);
}

void ExtraRollPower::CheckPowerTriggers() {
    const PlayerController& t = *targetPlayer;
    if (terms::AllMoversBelow(t, 7)) Found(1);
    if (terms::LeaderAhead(t, 12)) Found(2);
    if (look::ContactScan(look::Range(1, 5), look::AllMovers(), t, false)) Found(3);
    RaceTriggers(4);
}

// The keys carry the trigger numbers found in CheckPowerTriggers, so 4 to 6 here are the
// RaceTriggers results. Renumbering a trigger means changing both places.
void ExtraRollPower::SetBotWeights() {
    SetWeights({{"Trigg1Diff1", 20},
                {"Trigg2Diff1", 80},
                {"Trigg3Diff1", 60},
                {"Trigg4Diff1", 33},
                {"Trigg5Diff1", 100},
                {"Trigg6Diff1", 100},
                {"Trigg3Diff1Sprint", 35}});
}

// Leaves out the prevTurn and UseTurn tests of ExtraRollPower, so an earlier card choice at the
// same turn count does not rule Tripler out.
bool TriplerPower::IsPowerUsable() {
    const PlayerController& t = *targetPlayer;
    return !look::Movable(t).empty() && AnyFreeMover() && !t.isBackwards;
}

// Some movable warrior meets a negative cell within five cells on every route it may take (a locked
// castle within six ends the look along a route).
bool TriplerPower::HazardAhead() const {
    const PlayerController& t = *targetPlayer;
    return std::ranges::any_of(look::Movable(t), [&](const WarriorController* w) {
        return std::ranges::all_of(look::LiveRoutes(*w), [&](const CellPath* route) {
            // The nearer cell decides: a negative cell at 2 counts even with a locked castle at 3,
            // but a locked castle at 3 hides a negative cell at 5. A negative cell at 6 is too
            // far, and a route that ends first counts as free of hazards.
            for (int d = 1; d <= 6; ++d) {
                const CellHandler* c = look::CellAhead(*route, *w, d);
                if (!c) return false;
                if (look::IsCastle(c) && look::LockedScan(c, t)) return false;
                if (d <= 5 && look::IsNegative(c)) return true;
            }
            return false;
        });
    });
}

void TriplerPower::CheckPowerTriggers() {
    const PlayerController& t = *targetPlayer;
    if (terms::AllMoversBelow(t, 7)) Found(1);
    if (terms::LeaderAhead(t, 12)) Found(2);
    if (look::ContactScan(look::Range(1, 5), look::AllMovers(), t, false)) Found(3);
    if (HazardAhead()) Found(4);
    RaceTriggers(5);
}

// HazardAhead takes number 4 here, which moves the race weights 33, 100 and 100 up to 5, 6 and 7.
void TriplerPower::SetBotWeights() {
    SetWeights({{"Trigg1Diff1", 20},
                {"Trigg2Diff1", 80},
                {"Trigg3Diff1", 60},
                {"Trigg4Diff1", 20},
                {"Trigg5Diff1", 33},
                {"Trigg6Diff1", 100},
                {"Trigg7Diff1", 100}});
}
