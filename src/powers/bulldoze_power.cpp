// Bulldoze: played before the roll, it turns the roll into a charge of one warrior (bulldoze_charge.cpp).
// Here: the two calls of the play, and the bots' side.
#include <algorithm>

#include "match/player_controller.h"
#include "powers/card_stage.h"
#include "powers/card_terms.h"
#include "powers/power_directory.h"
#include "powers/target_cards.h"

REGISTER_POWER(Bulldoze, BulldozePower)

namespace {

constexpr int kChargeReach = 5;  // the face override of a Bulldoze roll is a five

// True when each victim stands one to five cells ahead on this one route. With no victims it is
// true as well, so such a mover is judged by its landing cell alone.
bool HasVictimsOnPath(const CellPath& route, const WarriorController& w,
                      const std::vector<WarriorController*>& victims) {
    return std::ranges::all_of(victims, [&](const WarriorController* v) {
        for (int d = 1; d <= kChargeReach; ++d)
            if (look::CellAhead(route, w, d) == v->currentCell) return true;
        return false;
    });
}

}  // namespace

// Called twice in one play, with isBulldoze telling the calls apart. The first call arms the seat
// and reports a roll of index 0; the second finds the flag set and picks the warrior that charges.
void BulldozePower::UsePower() {
    TargetCurrent();
    PlayerController& holder = *targetPlayer;
    if (!holder.isBulldoze) {
        // Set before OnDiceRolled, so the flags are already in place when the seat handles the
        // roll.
        holder.canReDice = holder.isPowerupTurnMove = true;
        holder.isBulldoze = true;
        holder.OnDiceRolled(0, true);
        return;
    }
    const auto candidates = look::MovableInGame(holder);
    WarriorController* charger = nullptr;
    // A bot decides by rule, a player with several candidates is shown targets and the call ends
    // there, and a single candidate charges without being asked.
    if (holder.isBot(true))
        charger = GetChosenPawn();
    else if (candidates.size() > 1)
        return CardStage::current().ShowWarriorTargets(candidates);
    else if (!candidates.empty())
        charger = candidates.front();
    if (!charger) {  // nobody can charge: the move ends as a roll without a mover
        holder.isBulldoze = false;
        return terms::EndCardStep(holder);
    }
    // No arrows have been shown and no direction is settled, so both flags are false and
    // GetDirection decides what follows.
    BulldozeWarriors(charger, false, false);
}

// Despite its name, movablePawns holds enemy warriors here: those without a shield, off castles
// and off safe cells. One such target is enough to make the card usable.
bool BulldozePower::IsPowerUsable() {
    movablePawns.clear();
    for (const PlayerController* o : look::Opponents(*targetPlayer))
        for (WarriorController* w : o->GetMovableWarriors(true, true))
            if (!look::Runs(*w, PowerType::Shield) && !look::OnCastle(*w) && !look::IsSafe(w->currentCell))
                movablePawns.push_back(w);
    return !movablePawns.empty();
}

// The most enemies each own mover could run over within five cells on one of its routes.
void BulldozePower::CountCaptures() {
    captureWarriorsDict1.clear();
    captureWarriorsDict2.clear();
    captureOrder.clear();
    const PlayerController& t = *targetPlayer;
    for (WarriorController* w : look::Movable(t)) {
        std::vector<WarriorController*> best;
        for (const CellPath* route : look::LiveRoutes(*w)) {
            std::vector<WarriorController*> run;
            for (int d = 1; d <= kChargeReach; ++d) {
                const CellHandler* c = look::CellAhead(*route, *w, d);
                // The route has ended, so greater distances are not tried.
                if (!c) break;
                if (c->type == CellType::HOME_SAFE) continue;
                // Safe cells add no victims but let the charge pass on; only a castle locked
                // against this seat ends the route.
                if (look::IsSafe(c)) {
                    if (look::IsCastle(c) && look::LockedScan(c, t)) break;
                    continue;
                }
                for (CellOccupant* o : c->warriorsInCell)
                    if (WarriorController* x = o->warrior(); x && x->player != &t) run.push_back(x);
            }
            // Strictly greater, so the first route wins a tie: with routes of 2 and 2 enemies the
            // first list is kept.
            if (run.size() > best.size()) best = run;
        }
        // Movers with no enemy ahead are listed too, with a count of 0. CheckPowerTriggers relies
        // on that when it asks whether all have exactly one.
        captureOrder.push_back(w);
        captureWarriorsDict1[w] = int(best.size());
        captureWarriorsDict2[w] = best;
    }
}

// Some route reaches the listed enemies, and the cell five ahead on it (when there is one) is no hazard.
bool BulldozePower::LandsWell(WarriorController* w, bool /*singleVictim*/) const {
    // The lookup uses at(), so the warrior must have been through CountCaptures first.
    const auto& victims = captureWarriorsDict2.at(w);
    // Both conditions must hold on the same route; a good landing on one does not excuse missed
    // victims on the other.
    for (const CellPath* route : look::LiveRoutes(*w))
        if (HasVictimsOnPath(*route, *w, victims) &&
            !look::IsNegative(look::CellAhead(*route, *w, kChargeReach)))
            return true;
    return false;
}

// Counts captures anew, then reports each situation that applies by its number.
void BulldozePower::CheckPowerTriggers() {
    const PlayerController& t = *targetPlayer;
    CountCaptures();
    std::vector<WarriorController*> several, single;
    for (WarriorController* w : captureOrder)
        if (captureWarriorsDict1[w] > 1) several.push_back(w);
    // Counts of 2, 1 and 0 leave the first mover in several. Counts of 1 and 1 go on to the
    // landing test, while 1 and 0 give neither list and no first trigger.
    const bool allOne =
        !captureOrder.empty() && std::ranges::all_of(captureOrder, [this](WarriorController* w) {
            return captureWarriorsDict1[w] == 1;
        });
    if (several.empty() && allOne)
        std::ranges::copy_if(captureOrder, std::back_inserter(single),
                             [this](WarriorController* w) { return LandsWell(w, true); });
    if (!several.empty() || !single.empty()) {
        trigg1warrior = terms::PickAny(several.empty() ? single : several);
        Found(1);
    }
    const auto movers = look::Movable(t);
    // Someone is within six cells of the seat's end: with the end at index 50, index 44 counts and
    // 43 does not.
    if (std::ranges::any_of(movers, [&](const WarriorController* w) {
            const int end = look::IndexOf(w->currentPath, t.endCell);
            return end >= 0 && end - w->warCurrentIndex <= 6;
        }))
        Found(2);
    // The two turn ranges meet without overlapping, because the upper bound of the third trigger
    // is the lower bound of the fourth.
    const int turns = look::TurnsPlayed(t);
    if (turns >= terms::Turn(t, 5) && turns < terms::Turn(t, 7)) Found(3);
    if (turns >= terms::Turn(t, 7)) Found(4);
    if (terms::PowerCheatUse() && turns >= terms::Turn(t, 1)) Found(5);
}

void BulldozePower::SetBotWeights() {
    SetWeights({{"Trigg1Diff1", 100}, {"Trigg2Diff1", 100}, {"Trigg3Diff1", 66}, {"Trigg4Diff1", 100}});
    // Added under the same condition that lets CheckPowerTriggers report the fifth trigger.
    if (terms::PowerCheatUse()) AddWeight("Trigg5Diff1", 100);
}

// Narrows the movers in stages: most captures, then a good landing, then the distance measured by
// groundLeft. A stage that leaves exactly one warrior returns it.
WarriorController* BulldozePower::GetChosenPawn() {
    const PlayerController& t = *targetPlayer;
    if (isActivate) {
        const auto inPlay = t.GetActiveWarriors();
        return inPlay.empty() ? nullptr : inPlay.front();
    }
    // Recounts when nothing is counted or the list belongs to another seat; a count for this seat
    // is used as it stands.
    if (captureOrder.empty() || captureOrder.front()->player != &t) CountCaptures();
    std::vector<WarriorController*> most;
    size_t longest = 0;
    for (WarriorController* w : captureOrder) {
        const size_t n = captureWarriorsDict2[w].size();
        // Counts of 1, 2 and 2 first list the 1, then drop it for the first 2, and the second 2
        // joins: two remain and the landing test follows.
        if (most.empty() || n > longest) most.clear(), longest = n;
        if (n == longest) most.push_back(w);
    }
    if (most.size() == 1) return most.front();
    const auto movers = look::Movable(t);
    const auto& pool = most.empty() ? movers : most;
    std::vector<WarriorController*> landing;
    std::ranges::copy_if(pool, std::back_inserter(landing), [this](WarriorController* w) {
        return captureWarriorsDict2.contains(w) && LandsWell(w, false);
    });
    if (landing.size() == 1) return landing.front();
    // When nobody lands well the choice widens to all movers again, not just to those with the
    // most captures.
    const auto& finalists = landing.empty() ? movers : landing;
    const int seatEnd = look::EndIndex(t);
    // For an active warrior the loop keeps the last castle ahead: from index 10 with castles at 16
    // and 40 the result is 30. Without a castle ahead it is minus the index, here -10.
    auto groundLeft = [seatEnd](const WarriorController& w) {
        if (w.state == WarriorState::Tolvane) return seatEnd - w.warCurrentIndex;
        if (w.state != WarriorState::Active) return 0;
        int castle = -1;
        for (int k = w.warCurrentIndex + 1; k < int(w.currentPath.size()); ++k)
            if (look::IsCastle(w.currentPath[size_t(k)])) castle = k;
        return (castle < 0 ? 0 : castle) - w.warCurrentIndex;
    };
    if (WarriorController* w = terms::PickBest(finalists, groundLeft)) return w;
    return finalists.empty() ? nullptr : finalists.front();
}

// These lists hold plain pointers to warriors, and GetChosenPawn reads through the first of them,
// so none may outlive its match.
void BulldozePower::ForgetMatch() {
    PowerBase::ForgetMatch();
    movablePawns.clear();
    captureWarriorsDict1.clear();
    captureWarriorsDict2.clear();
    captureOrder.clear();
    trigg1warrior = nullptr;
}
