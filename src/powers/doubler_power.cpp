/*
 * Decides whether a seat can play Doubler and which situations speak for a bot playing it. The
 * card is usable when at least one movable warrior is free of a fenced castle ahead and the seat
 * is not going backwards. The triggers found from the race and the turn count are matched by the
 * weights set in SetBotWeights.
 */
#include <algorithm>

#include "match/player_controller.h"
#include "powers/card_terms.h"
#include "powers/power_directory.h"
#include "powers/roll_cards.h"

REGISTER_POWER(Doubler, DoublerPower)

namespace {

// A fenced castle within six cells (up to the end index) on a route the warrior stands on holds it.
bool HeldByFence(const WarriorController& w, int end, const PlayerController& t) {
    for (const CellPath* route : look::LiveRoutes(w))
        for (int d = 1; d <= 6; ++d) {
            const CellHandler* c = look::CellAhead(*route, w, d);
            // Leaves this route only; the others are still searched. With an end index of 56, a
            // warrior at 53 is checked three cells ahead.
            if (!c || w.warCurrentIndex + d > end) break;
            if (look::IsCastle(c) && look::LockedScan(c, t)) return true;
        }
    return false;
}

}  // namespace

bool DoublerPower::IsPowerUsable() {
    const PlayerController& t = *targetPlayer;
    const auto movers = look::Movable(t);
    const int end = look::EndIndex(t);
    // With no movable warrior this is false, so the card is unusable.
    const bool anyFree =
        std::ranges::any_of(movers, [&](const WarriorController* w) { return !HeldByFence(*w, end, t); });
    return anyFree && !t.isBackwards;
}

void DoublerPower::CheckPowerTriggers() {
    const PlayerController& t = *targetPlayer;
    if (terms::AllMoversBelow(t, 7)) Found(1);
    if (terms::LeaderAhead(t, 12)) Found(2);
    if (look::ContactScan(look::Range(1, 5), look::AllMovers(), t)) Found(3);
    // Trigger 4 holds on one turn only, 6 or 7 for an AI seat; trigger 5 takes over from the next.
    if (look::TurnsPlayed(t) == terms::Turn(t, 6)) Found(4);
    if (look::TurnsPlayed(t) >= terms::Turn(t, 7)) Found(5);
    if (terms::OpponentNeedsBelow(t, 18)) Found(6);
}

void DoublerPower::SetBotWeights() {
    SetWeights({{"Trigg1Diff1", 20},
                {"Trigg2Diff1", 80},
                {"Trigg3Diff1", 60},
                {"Trigg4Diff1", 33},
                {"Trigg5Diff1", 100},
                {"Trigg6Diff1", 100},
                {"Trigg3Diff1Sprint", 35}});
}
