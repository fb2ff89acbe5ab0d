/*
 * Decides when the arrows, fence and immune cards apply, mostly by looking along the warriors'
 * routes. For arrows and fence, IsPowerUsable is the gate, CheckPowerTriggers notes by number
 * which situations hold, and SetBotWeights gives those same numbers their weights, so the two must
 * be changed together. The immune part instead picks the warrior that has a hazard close ahead.
 * Random choices go through engine::rules().
 */
#include "powers/board_cards.h"

#include <algorithm>

#include "engine/data/random.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "powers/card_terms.h"
#include "powers/power_directory.h"

REGISTER_POWER(Arrows, ArrowsPower)
REGISTER_POWER(Fence, FencePower)
REGISTER_POWER(Immune, ImmunePower)

namespace {

bool InPlayOffCastle(const WarriorController* w) {
    return look::InPlay(*w) && !look::OnCastle(*w);
}

// The three cells behind a warrior that arrows would push it over, shortened near the route's end.
CellPath BackWindow(const WarriorController& w) {
    // On a route of 20 cells, a warrior at 10 gives cells 7, 8 and 9. At 1 the positions -2 and -1
    // are dropped and only 0 is left; at 18 the count shrinks to 2 and gives 15 and 16.
    const int i = w.warCurrentIndex, length = int(w.currentPath.size());
    const int count = i + 3 > length ? length - i : 3;
    CellPath window;
    for (int k = 0; k < count; ++k)
        if (int at = i - 3 + k; at >= 0 && at < length) window.push_back(w.currentPath[size_t(at)]);
    return window;
}

const CellHandler* FirstCastle(const CellPath& cells) {
    const auto found = std::ranges::find_if(cells, look::IsCastle);
    return found == cells.end() ? nullptr : *found;
}

// Accepts null, so the result of FirstCastle can be passed on directly. Only opponents of `t` are
// searched, and the castle's owner must be the one whose fence is running.
bool FencedByOpponent(const CellHandler* castle, const PlayerController& t) {
    if (!castle) return false;
    const auto opponents = look::Opponents(t);
    return std::ranges::any_of(opponents, [&](const PlayerController* o) {
        return o->userId == look::OwnerName(castle) && o->IsPowerRunning(PowerType::Fence);
    });
}

bool InRange(int value, int lo, int hi) {
    return value >= lo && value <= hi;
}

}  // namespace

// --- Arrows -------------------------------------------------------------------------------------------

bool ArrowsPower::IsPowerUsable() {
    const PlayerController& t = *targetPlayer;
    const auto opponents = look::Opponents(t);
    const bool target = std::ranges::any_of(opponents, [](const PlayerController* o) {
        const auto inPlay = o->GetActiveWarriors();
        return std::ranges::any_of(inPlay, InPlayOffCastle);
    });
    // With two opponents one that has left its base far enough is enough.
    const bool leftBases = std::ranges::any_of(opponents, [](const PlayerController* o) {
        // Every warrior of this opponent must have reached index 3, the lowest from which three
        // cells back is still on the route (3 - 3 = 0).
        return std::ranges::all_of(o->warriorControllers,
                                   [](const WarriorController* w) { return w->warCurrentIndex >= 3; });
    });
    return target && leftBases && look::TurnsPlayed(t) > terms::Turn(t, 1);
}

void ArrowsPower::CheckPowerTriggers() {
    const PlayerController& t = *targetPlayer;
    const auto opponents = look::Opponents(t);
    auto anyEnemy = [&](auto test) {
        return std::ranges::any_of(opponents, [&](const PlayerController* o) {
            const auto inPlay = o->GetActiveWarriors();
            return std::ranges::any_of(inPlay, test);
        });
    };
    if (anyEnemy([](const WarriorController* w) {
            // Indexes below 4 are turned away before the subscript, so the cell looked up three
            // back is never before index 1.
            if (look::OnCastle(*w) || w->warCurrentIndex < 4) return false;
            const SpecialCellType behind = w->currentPath[size_t(w->warCurrentIndex - 3)]->specialCellType;
            return behind == SpecialCellType::IMPRISION || behind == SpecialCellType::SPIKE ||
                   behind == SpecialCellType::CAUGHT;
        }))
        Found(1);
    // The window runs from the farthest cell forwards, so if it holds two castles, the one nearer
    // the route's start is tested for a fence.
    if (anyEnemy([&](const WarriorController* w) {
            return w->state == WarriorState::Tolvane && !look::OnCastle(*w) &&
                   FencedByOpponent(FirstCastle(BackWindow(*w)), t);
        }))
        Found(2);
    // Any warrior in a state other than Tolvane is enough, wherever it stands. One in that state
    // counts only off a castle and with no castle in its window.
    if (anyEnemy([](const WarriorController* w) {
            return w->state != WarriorState::Tolvane || (!look::OnCastle(*w) && !FirstCastle(BackWindow(*w)));
        }))
        Found(3);
    for (const PlayerController* o : opponents) {
        // HasFound stops a second opponent in the same range from recording the trigger again.
        if (!HasFound(4) && InRange(terms::Remaining(*o), 14, 25)) Found(4);
        if (!HasFound(5) && InRange(look::Progress(t) - look::Progress(*o), 14, 25)) Found(5);
    }
    // Trigger 6 holds at one exact turn count, while 7 holds from its turn onwards.
    if (look::TurnsPlayed(t) == terms::Turn(t, 6)) Found(6);
    if (look::TurnsPlayed(t) >= terms::Turn(t, 7)) Found(7);
}

void ArrowsPower::SetBotWeights() {
    SetWeights({{"Trigg1Diff1", 66},
                {"Trigg2Diff1", 100},
                {"Trigg3Diff1", 30},
                {"Trigg4Diff1", 66},
                {"Trigg5Diff1", 90},
                {"Trigg6Diff1", 66},
                {"Trigg7Diff1", 100}});
}

// --- Fence --------------------------------------------------------------------------------------------

namespace {

// Two turns after a bot fenced, it is often held back from fencing again, more so late in the match.
bool CoolingDown(const PlayerController& t) {
    // A value of -1 means there is no fence turn to count from. Otherwise only one turn is
    // affected: a fence used on turn 5 can be held back on turn 7, not on 6 or 8.
    if (t.fenceUseTurn == -1 || t.numberOfTurnsPlayed != t.fenceUseTurn + 2) return false;
    const GameController& match = *GameController::instance();
    // Drawn before the switch, so each phase uses up one number, even the default that ignores it.
    // Moving it into the cases would shift the draws that follow.
    const int r = engine::rules().Range(0, 100);
    switch (match.gamePhase) {
        case 0: return r <= 49;
        case 1: return r <= (match.isFavourable ? 39 : 24);
        default: return true;
    }
}

}  // namespace

bool FencePower::IsPowerUsable() {
    const PlayerController& t = *targetPlayer;
    if (CoolingDown(t)) return false;
    const auto inPlay = t.GetActiveWarriors();
    // Outside Sprint one active warrior is enough; the stricter tests below apply to Sprint alone.
    if (GameController::instance()->layout != LayoutType::Sprint) return !inPlay.empty();
    const auto opponents = look::Opponents(t);
    if (std::ranges::any_of(opponents,
                            [](const PlayerController* o) { return o->IsPowerRunning(PowerType::Fence); }))
        return false;
    // The castle's position is taken from the first warrior's route but compared with the index of
    // every movable warrior, so it relies on their routes agreeing up to that cell. A result of -1
    // skips the distance test.
    const int castle = t.warriorControllers.empty()
                           ? -1
                           : look::IndexOf(t.warriorControllers.front()->currentPath, t.tolvaneCell);
    const auto movers = look::Movable(t);
    // With the castle at 30, a movable warrior at 24 to 29 blocks the card, being 6 to 1 steps
    // away; one at 30 or 23 does not.
    if (castle >= 0 && std::ranges::any_of(movers, [&](const WarriorController* w) {
            return InRange(castle - w->warCurrentIndex, 1, 6);
        }))
        return false;
    return !inPlay.empty() &&
           !std::ranges::all_of(inPlay, [](const WarriorController* w) { return look::OnCastle(*w); });
}

void FencePower::CheckPowerTriggers() {
    const PlayerController& t = *targetPlayer;
    for (const PlayerController* o : look::Opponents(t))
        for (const WarriorController* w : o->GetActiveWarriors()) {
            const int i = w->warCurrentIndex;
            // Covers the warrior's own cell and the six after it: index 10 checks 10 to 16. An
            // index of -1 starts at 0 and checks up to 5, and the size test ends the search with
            // the route. The first match returns, so the trigger is recorded once.
            for (int k = std::max(i, 0); k <= i + 6 && k < int(w->currentPath.size()); ++k)
                if (t.tolvaneCell && w->currentPath[size_t(k)]->cellId == t.tolvaneCell->cellId)
                    return Found(1);
        }
}

void FencePower::SetBotWeights() {
    SetWeights({{"Trigg1Diff1", 100}});
}

// --- Immune -------------------------------------------------------------------------------------------

WarriorController* ImmunePower::GetChosenPawn() {
    // A warrior is added once for each hazard cell found within six steps on its live routes, so
    // one with two such cells of a kind fills two places in that list.
    std::vector<WarriorController*> caught, prison, spikes;
    for (WarriorController* w : look::Movable(*targetPlayer))
        for (const CellPath* route : look::LiveRoutes(*w))
            for (int d = 1; d <= 6; ++d) {
                const CellHandler* c = look::CellAhead(*route, *w, d);
                // Without a cell at this distance the farther ones are not tried, and the search
                // moves to the next route.
                if (!c) break;
                if (c->specialCellType == SpecialCellType::CAUGHT) caught.push_back(w);
                if (c->specialCellType == SpecialCellType::IMPRISION) prison.push_back(w);
                if (c->specialCellType == SpecialCellType::SPIKE) spikes.push_back(w);
            }
    // The order of the lists is the priority: a single warrior facing a CAUGHT cell is chosen
    // before any number facing IMPRISION or SPIKE. With all three empty the result is null, which
    // the caller must expect.
    for (auto* list : {&caught, &prison, &spikes})
        if (!list->empty()) return (*list)[engine::rules().PickIndex(list->size())];
    return nullptr;
}
