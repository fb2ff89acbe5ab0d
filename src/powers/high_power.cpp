/*
 * Decides whether the High card may be played and collects the reasons for a bot to play it.
 * IsPowerUsable is a chain of refusals, CheckPowerTriggers reports numbered triggers through
 * Found, and SetBotWeights supplies weights under keys that carry those numbers.
 */
#include <algorithm>

#include "match/player_controller.h"
#include "powers/card_terms.h"
#include "powers/power_directory.h"
#include "powers/roll_cards.h"

REGISTER_POWER(High, HighPower)

bool HighPower::IsPowerUsable() {
    const PlayerController& t = *targetPlayer;
    const auto movers = look::Movable(t);
    const int end = look::EndIndex(t);
    if (movers.empty()) return false;
    // One mover without a locked castle in its next four cells is enough to pass.
    if (std::ranges::all_of(
            movers, [&](const WarriorController* w) { return look::Blocked(*w, look::Range(1, 4), end, t); }))
        return false;
    // A highUseTurn of -1 skips this test; otherwise the card is refused while the turn count
    // still equals the recorded one.
    if (t.highUseTurn != -1 && t.highUseTurn == t.numberOfTurnsPlayed) return false;
    if (std::ranges::all_of(movers, [&](const WarriorController* w) {
            return look::Walled(*w, {5, 6}, end);
        }))
        return false;
    return !t.isBackwards;
}

// Triggers 4 and 6 from one walk: a good cell five or six ahead, or a bad cell within four on every route.
void HighPower::WalkForPositiveAndNegative() {
    const PlayerController& t = *targetPlayer;
    for (const WarriorController* w : look::Movable(t)) {
        // Kept across a warrior's routes, so a locked castle met on one also makes castles end the
        // later ones.
        look::LockFlag lock;
        size_t live = 0, negative = 0;
        for (const CellPath* route : look::LiveRoutes(*w)) {
            ++live;
            bool routeNegative = false;
            for (int d = 1; d <= 6; ++d) {
                const CellHandler* c = look::CellAhead(*route, *w, d);
                if (!c) break;
                if (look::IsCastle(c) && lock.Ends(c, t)) break;
                // Counts a route once. Bad cells at 2 on one route and 4 on the other give 2 of 2
                // and trigger 6; one at 5 does not count.
                if (d <= 4 && !routeNegative && look::IsNegative(c)) routeNegative = true, ++negative;
                if (d >= 5 && look::IsPositive(c) && !HasFound(4)) Found(4);
            }
        }
        if (live == negative && !HasFound(6)) Found(6);
    }
}

void HighPower::CheckPowerTriggers() {
    const PlayerController& t = *targetPlayer;
    if (terms::AllMoversBelow(t, 7)) Found(1);
    if (terms::LeaderAhead(t, 12)) Found(2);
    // Looks at the movers of all active seats, while trigger 5 looks only at this seat's own.
    if (look::ContactScan(look::Range(1, 5), look::AllMovers(), t)) Found(3);
    WalkForPositiveAndNegative();
    if (look::ContactScan({5, 6}, look::Movable(t), t)) Found(5);
    if (look::TurnsPlayed(t) >= terms::Turn(t, 7)) Found(7);
    if (terms::OpponentNeedsBelow(t, 18)) Found(8);
    if (terms::MoverNearEnd(t, 6)) Found(9);
}

void HighPower::SetBotWeights() {
    SetWeights({{"Trigg1Diff1", 20},
                {"Trigg2Diff1", 80},
                {"Trigg3Diff1", 60},
                {"Trigg4Diff1", 20},
                {"Trigg5Diff1", 40},
                {"Trigg6Diff1", 20},
                {"Trigg7Diff1", 100},
                {"Trigg8Diff1", 100},
                {"Trigg9Diff1", 80},
                {"Trigg5Diff1SprintThreePlayer", 20},
                {"Trigg5Diff1CircuitThreePlayer", 20}});
}
