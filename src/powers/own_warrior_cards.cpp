/*
 * Decides for a bot whether Release, Revive or Shield is worth playing and which of the seat's
 * warriors gets it. A usability test comes first, then a scan records numbered triggers for the
 * base class to weigh, and the choice of warrior comes last. Release and Revive read the board
 * afresh at each step. Shield carries two lists between its steps: the usability test fills
 * movablePawns, the scan filters its finds through it into capturablePawns, and the choice reads
 * both, so the steps must run in that order for the same seat.
 */
#include "powers/own_warrior_cards.h"

#include <algorithm>
#include <limits>

#include "match/game_controller.h"
#include "match/player_controller.h"
#include "powers/card_terms.h"
#include "powers/power_directory.h"

// Static initialisation runs these lines and hands over makers only; no card object is built until
// the directory is asked for one.
REGISTER_POWER(Release, ReleasePower)
REGISTER_POWER(Revive, RevivePower)
REGISTER_POWER(Shield, ShieldPower)

namespace {

bool Contains(const std::vector<WarriorController*>& list, const WarriorController* w) {
    return std::ranges::find(list, w) != list.end();
}

// The warriors among `candidates` with a castle cell at one of the six cells after `from` on their own
// route, never past `end`.
std::vector<WarriorController*> CastleAhead(const std::vector<WarriorController*>& candidates,
                                            const std::function<int(const WarriorController&)>& from,
                                            int end) {
    std::vector<WarriorController*> found;
    for (WarriorController* w : candidates) {
        for (int i = 1; i <= 6; ++i) {
            // With `from` at 10 the cells 11 to 16 are tested. The break on the route's size also
            // keeps the subscript below from running past the last cell.
            const int at = from(*w) + i;
            if (at > end || at >= int(w->currentPath.size())) break;
            if (look::IsCastle(w->currentPath[size_t(at)])) {
                found.push_back(w);
                break;
            }
        }
    }
    return found;
}

// The staged choice of Revive and Shield: a castle close ahead, else close to the end, else the furthest.
WarriorController* StagedPick(const std::vector<WarriorController*>& candidates,
                              const std::function<int(const WarriorController&)>& at, int end) {
    if (auto near = CastleAhead(candidates, at, end); !near.empty()) return terms::PickAny(near);
    // With the end at 50, an index of 44 counts as close (50 - 44 = 6) and 43 does not.
    std::vector<WarriorController*> close;
    for (WarriorController* w : candidates)
        if (end - at(*w) <= 6) close.push_back(w);
    if (!close.empty()) return terms::PickAny(close);
    WarriorController* furthest = nullptr;
    // An index of 0 or less does not count as progress, so the result is null when the stages
    // above find nothing and no candidate is past index 0. On a tie the earlier candidate stays.
    for (WarriorController* w : candidates)
        if (at(*w) > 0 && (!furthest || at(*w) > at(*furthest))) furthest = w;
    return furthest;
}

}  // namespace

// --- Release --------------------------------------------------------------------------------------------

bool ReleasePower::IsPowerUsable() {
    const PlayerController& t = *targetPlayer;
    return look::TurnsPlayed(t) > (look::IsAiSeat(t) ? 1 : 0);
}

void ReleasePower::CheckPowerTriggers() {
    const auto base = targetPlayer->GetLockWarriors();
    // A base holding both captured and uncaptured warriors finds both triggers, and each is then
    // weighed on its own.
    if (std::ranges::any_of(base, [](const WarriorController* w) { return !w->captureData.isCapture; }))
        Found(1);
    if (std::ranges::any_of(base, [](const WarriorController* w) { return w->captureData.isCapture; }))
        Found(2);
}

void ReleasePower::SetBotWeights() {
    SetWeights({{"Trigg1Diff1", 100}, {"Trigg2Diff1", 100}});
}

WarriorController* ReleasePower::GetChosenPawn() {
    return terms::PickAny(targetPlayer->GetLockWarriors());
}

// --- Revive ---------------------------------------------------------------------------------------------

void RevivePower::CheckPowerTriggers() {
    const auto& warriors = targetPlayer->warriorControllers;
    if (std::ranges::any_of(warriors, [](const WarriorController* w) { return w->captureData.isCapture; }))
        Found(1);
}

void RevivePower::SetBotWeights() {
    SetWeights({{"Trigg1Diff1", 100}});
}

WarriorController* RevivePower::GetChosenPawn() {
    const PlayerController& t = *targetPlayer;
    std::vector<WarriorController*> candidates;
    // Frozen warriors are left out, so the pick is null when every captured warrior is frozen.
    for (WarriorController* w : t.warriorControllers)
        if (w->captureData.isCapture && !w->isFrozen) candidates.push_back(w);
    if (candidates.size() <= 1) return candidates.empty() ? nullptr : candidates.front();
    // Ranks by the capture cell's index on the warrior's own route, not by where the warrior
    // stands now.
    auto fell = [](const WarriorController& w) {
        return look::IndexOf(w.currentPath, w.captureData.cellIndex);
    };
    // With every capture cell off its warrior's route nothing ranks them: the first is revived.
    WarriorController* picked = StagedPick(candidates, fell, look::EndIndex(t));
    return picked ? picked : candidates.front();
}

// --- Shield ---------------------------------------------------------------------------------------------

bool ShieldPower::IsPowerUsable() {
    // Rebuilt on each call, because CheckPowerTriggers accepts only targets found in this list.
    movablePawns.clear();
    for (WarriorController* w : targetPlayer->GetMovableWarriors(true, false))
        if (!look::Runs(*w, PowerType::Shield)) movablePawns.push_back(w);
    return !movablePawns.empty();
}

void ShieldPower::Threatened(WarriorController* w) {
    // Recorded once however many threats turn up, since each entry in the trigger list gets its
    // own draw. A threatened warrior outside movablePawns still sets the trigger but does not
    // become a target.
    if (!HasFound(1)) Found(1);
    if (Contains(movablePawns, w) && !Contains(capturablePawns, w)) capturablePawns.push_back(w);
}

// One mover's look along one route: a warrior of the holder that an enemy could reach, or an enemy that a
// warrior of the holder could reach, makes the holder's warrior threatened.
void ShieldPower::ScanRoute(const WarriorController& w, const CellPath& route, int reach, int direction) {
    const PlayerController& t = *targetPlayer;
    const bool own = w.player == &t;
    for (int k = 1; k <= reach; ++k) {
        const CellHandler* c = look::CellAhead(route, w, k * direction);
        if (!c) return;
        if (c->type == CellType::HOME_SAFE) continue;
        if (c->specialCellType == SpecialCellType::IMPRISION && !own) continue;
        // A castle locked for the holder ends the look along this route, whoever is moving. Enemy
        // movers pass over other safe cells, while the holder's movers still look at who stands
        // there.
        if (look::IsSafe(c)) {
            if (look::IsCastle(c) && look::LockedScan(c, t)) return;
            if (!own) continue;
        }
        for (CellOccupant* occupant : c->warriorsInCell) {
            WarriorController* o = occupant->warrior();
            if (!o) continue;
            if (own && o->player != &t && !o->isImprisoned)
                Threatened(const_cast<WarriorController*>(&w));
            else if (!own && o->player == &t && !look::Runs(*o, PowerType::Shield))
                Threatened(o);
        }
    }
}

void ShieldPower::CheckPowerTriggers() {
    const PlayerController& t = *targetPlayer;
    capturablePawns.clear();
    const LayoutType layout = GameController::instance()->layout;
    // The holder's warriors look 4 cells on Sprint and Circuit and 2 elsewhere; enemies look 6.
    // The holder's direction applies to every mover, so while it goes backwards k = 3 reads the
    // cell three behind.
    const int ownReach = layout == LayoutType::Sprint || layout == LayoutType::Circuit ? 4 : 2;
    const int direction = t.isBackwards ? -1 : 1;
    for (const PlayerController* p : look::ActiveSeats())
        for (WarriorController* w : look::Movable(*p)) {
            const bool own = p == &t;
            if (own && look::Runs(*w, PowerType::Shield)) continue;
            for (const CellPath* route : look::LiveRoutes(*w))
                ScanRoute(*w, *route, own ? ownReach : 6, direction);
        }
}

void ShieldPower::SetBotWeights() {
    SetWeights({{"Trigg1Diff1", 100}});
}

WarriorController* ShieldPower::GetChosenPawn() {
    // The trigger may have come from a warrior that is no valid target, hence the fallback to the
    // first movable one.
    if (capturablePawns.empty()) return movablePawns.empty() ? nullptr : movablePawns.front();
    if (capturablePawns.size() == 1) return capturablePawns.front();
    auto at = [](const WarriorController& w) { return w.warCurrentIndex; };
    const int end = look::EndIndex(*targetPlayer);
    // Unlike in StagedPick, castles past the end index count too: only the route's length limits
    // this search.
    if (auto near = CastleAhead(capturablePawns, at, std::numeric_limits<int>::max()); !near.empty())
        return terms::PickAny(near);
    std::vector<WarriorController*> close;
    for (WarriorController* w : capturablePawns)
        if (end - w->warCurrentIndex <= 6) close.push_back(w);
    if (!close.empty()) return terms::PickAny(close);
    // Starting from the first entry gives a result even when no warrior is past index 0, where
    // StagedPick would return null.
    WarriorController* furthest = capturablePawns.front();
    for (WarriorController* w : capturablePawns)
        if (w->warCurrentIndex > furthest->warCurrentIndex) furthest = w;
    return furthest;
}

// Both lists hold bare pointers to the match's warriors, and this shared definition outlives the
// match.
void ShieldPower::ForgetMatch() {
    PowerBase::ForgetMatch();
    movablePawns.clear();
    capturablePawns.clear();
}
