// Freeze: one enemy warrior is encased in ice and cannot move until two turns of its own seat have begun.
#include <algorithm>

#include "engine/time/delay.h"
#include "engine/time/tween_value.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "powers/card_stage.h"
#include "powers/card_terms.h"
#include "powers/power_directory.h"
#include "powers/target_cards.h"

REGISTER_POWER(Freeze, FreezePower)

namespace {

// The fade time is also the wait used for a warrior without an ice node, so the card takes equally
// long either way.
constexpr float kIceAlpha = 0.7f, kIceFade = 1.5f, kIceScale = 1.8f, kFreeText = 0.75f;

// True while a match state is being rebuilt. Freezing then sets the state and the finished look at
// once and does not end a card step.
bool Restoring() {
    const GameController& match = *GameController::instance();
    return match.isRewind || match.isReload;
}

// The ice's opacity, faded as its shared material's alpha.
engine::Tween FadeIce(WarriorController* w, float to) {
    // The node handle is a local, so both lambdas capture it by value; a reference would dangle
    // once the tween runs after this function has returned.
    engine::Node3D ice = w->freezeIce;
    engine::Property<float> opacity{w->watch(), ice.object(), [ice] { return ice.Get("opacity").toFloat(); },
                                    [ice](const float& v) { ice.Set("opacity", v); }};
    return engine::To(opacity, to, kIceFade).Ease(engine::Ease::Linear);
}

// The bots' checks and default target use this narrower list, while Candidates draws on the
// opponents without regard to their direction.
std::vector<PlayerController*> EnemiesNotBackwards(const PlayerController& holder) {
    std::vector<PlayerController*> seats;
    for (PlayerController* o : look::Opponents(holder))
        if (!o->isBackwards) seats.push_back(o);
    return seats;
}

}  // namespace

std::vector<WarriorController*> FreezePower::Candidates() const {
    std::vector<WarriorController*> candidates;
    for (PlayerController* o : look::Opponents(*targetPlayer))
        for (WarriorController* w : look::MovableInGame(*o)) candidates.push_back(w);
    return candidates;
}

// Each way out has to lead to terms::EndCardStep, or the holder's turn would not go on to the
// roll. FreezeWarrior gets there after its effect, a human with several targets gets there after
// choosing, and the last line covers the case with no target.
void FreezePower::UsePower() {
    TargetCurrent();
    PlayerController& holder = *targetPlayer;
    holder.canReDice = holder.isPowerupTurnMove = true;
    for (PlayerController* o : look::Opponents(holder)) o->PowerUpSelectionActive = true;
    const auto candidates = Candidates();
    if (holder.isBot(true)) {
        // Must be set before GetChosenPawn, which picks the target according to this trigger.
        choosenTrigg = LowestTrigger();
        WarriorController* target = GetChosenPawn();
        // The aim may be null, finished or already frozen. Such a target falls through to the end
        // of the method, so the card is spent without a freeze and freezeTurns is not stamped a
        // second time.
        if (target && target->state != WarriorState::TolvaneDone && !target->isFrozen)
            return FreezeWarrior(target, false);
    } else if (candidates.size() > 1) {
        return CardStage::current().ShowWarriorTargets(candidates);
    } else if (candidates.size() == 1) {
        return FreezeWarrior(candidates.front(), false);
    }
    terms::EndCardStep(holder);  // nobody to freeze: the roll follows
}

// Writes the lasting state first and the show after it, so a restored match can return early with
// the warrior fully frozen. In live play the step ends after the ice has faded in and the helper
// text has had its time.
void FreezePower::FreezeWarrior(WarriorController* w, bool isSelected) {
    GameController& match = *GameController::instance();
    if (isSelected) CardStage::current().DestroySelectionArrows(), match.DestroySelectionArrows();
    w->AddPower(PowerType::Freeze);
    w->isFrozen = true;
    // The mark is the turn count of the frozen warrior's own seat, not the holder's, because the
    // freeze is measured in that seat's turns. UnfreezeWarrior sets it back to -1.
    w->freezeTurns = w->player->numberOfTurnsPlayed;
    if (w->freezeIce) w->freezeIce.SetLocalScale({kIceScale, kIceScale, kIceScale});
    // A restore shows the ice at its final opacity without a fade, sound or helper text.
    if (Restoring()) {
        if (w->freezeIce) w->freezeIce.Set("opacity", kIceAlpha), w->freezeIce.SetActive(true);
        return;
    }
    // Kept as a local because the callbacks run later: they must end the step of the seat that
    // played the card, even if targetPlayer has been set anew by then.
    PlayerController* holder = targetPlayer;
    auto settled = [holder] {
        GameController& m = *GameController::instance();
        m.PlayHelperText(PowerType::Freeze, 0);
        engine::Delay(m.helperTextDuration(), [holder] { terms::EndCardStep(*holder); },
                      {.clock = engine::Timing::Game});
    };
    w->PlayRestrictedVFX(true, false);
    PlayCardSound(freezeAudioClip);
    if (!w->freezeIce) {
        engine::Delay(kIceFade, settled, {.owner = w->watch(), .clock = engine::Timing::Game});
        return;
    }
    // Set to zero before the node becomes active, otherwise the ice could show at its earlier
    // opacity before the fade begins.
    w->freezeIce.Set("opacity", 0.0f);
    w->freezeIce.SetActive(true);
    FadeIce(w, kIceAlpha).OnComplete(settled);
}

// Undoes what FreezeWarrior set: the running power, the flag and the turn mark. The state changes
// at once, while the ice stays active until its fade to zero is complete.
void FreezePower::UnfreezeWarrior(WarriorController* w) {
    // The erase and remove pair takes out every Freeze entry, so a duplicate would not leave the
    // power running.
    w->runningPowers.erase(std::remove(w->runningPowers.begin(), w->runningPowers.end(), PowerType::Freeze),
                           w->runningPowers.end());
    w->isFrozen = false;
    w->freezeTurns = -1;
    PlayCardSound(freezeAudioClip);
    if (w->freezeIce) FadeIce(w, 0).OnComplete([w] { w->freezeIce.SetActive(false); });
    if (Restoring()) return;
    w->PlayRestrictedVFX(false, false);
    // The cheer and the "FREE" text come later than the thaw itself. The delay is tied to the
    // warrior through its watch, since the lambda uses the raw pointer.
    engine::Delay(1,
                  [w] {
                      PlayYes(*w);
                      w->player->DisplayInfo(
                          "FREE", w->infoPosition ? w->infoPosition.position() : w->self().position(),
                          QString(), {}, kFreeText);
                  },
                  {.owner = w->watch()});
}

// A castle locked by Fence within six cells (up to the holder's end index) on every route it stands on.
bool FreezePower::LockedAhead(const WarriorController& w) const {
    const int end = look::EndIndex(*targetPlayer);
    for (const CellPath* route : look::LiveRoutes(w))
        for (int d = 1; d <= 6 && w.warCurrentIndex + d <= end; ++d)
            if (const CellHandler* c = look::CellAhead(*route, w, d);
                look::IsCastle(c) && look::LockedUsable(c, *targetPlayer))
                return true;
    return false;
}

bool FreezePower::IsPowerUsable() {
    std::vector<WarriorController*> list;
    for (PlayerController* o : EnemiesNotBackwards(*targetPlayer))
        for (WarriorController* w : look::Movable(*o)) list.push_back(w);
    // Rebuilt at each check, so warriors found in an earlier turn do not linger. It holds the
    // movable enemies without a running Freeze, and the card is refused when there are none.
    movablePawns.clear();
    std::ranges::copy_if(list, std::back_inserter(movablePawns),
                         [](const WarriorController* w) { return !look::Runs(*w, PowerType::Freeze); });
    if (movablePawns.empty()) return false;
    return std::ranges::any_of(list, [this](const WarriorController* w) { return !LockedAhead(*w); });
}

void FreezePower::CheckPowerTriggers() {
    const PlayerController& holder = *targetPlayer;
    const auto seats = EnemiesNotBackwards(holder);
    // A loner is the single warrior its seat has in the game, and it must be movable; freezing it
    // leaves that seat nothing else to move.
    std::vector<WarriorController*> loners;
    for (const PlayerController* o : seats)
        if (const auto inGame = o->GetWarriorsInGame();
            inGame.size() == 1 && !look::Movable(*o).empty() && look::Movable(*o).front() == inGame.front())
            loners.push_back(inGame.front());
    if (!loners.empty()) {
        // Scored by the cells left to its own seat's end cell: an end cell at path index 56 and a
        // warrior at 50 give 6. The choice is stored for GetChosenPawn, which runs later when the
        // card is played.
        trigg1Warrior = terms::PickBest(loners, [](const WarriorController& w) {
            auto* seat = look::SeatOf(w);
            return look::IndexOf(w.currentPath, seat ? seat->endCell : nullptr) - w.warCurrentIndex;
        });
        Found(1);
    }
    std::vector<WarriorController*> movers;
    for (const PlayerController* o : seats)
        for (WarriorController* w : look::Movable(*o)) movers.push_back(w);
    // The scan's result stays in threats, where GetChosenPawn asks for the nearest warrior if
    // trigger 2 is the chosen one.
    if (threats.Scan(movers, holder, false)) Found(2);
    // Triggers 3 and 4 also consider seats that are going backwards, unlike the first two.
    std::vector<WarriorController*> allEnemyMovers;
    for (const PlayerController* o : look::Opponents(holder))
        for (WarriorController* w : look::Movable(*o)) allEnemyMovers.push_back(w);
    // True when an enemy is at most six cells from its end cell: an end index of 56 counts from
    // index 50 on.
    if (std::ranges::any_of(allEnemyMovers, [](const WarriorController* w) {
            auto* seat = look::SeatOf(*w);
            return seat && look::IndexOf(w->currentPath, seat->endCell) - w->warCurrentIndex <= 6;
        }))
        Found(3);
    if (std::ranges::any_of(allEnemyMovers, [&](const WarriorController* w) {
            for (int k = 0; k < int(w->currentPath.size()) && k <= w->warCurrentIndex + 6; ++k)
                if (const CellHandler* c = w->currentPath[size_t(k)]; look::IsCastle(c))
                    return !look::LockedScan(c, holder);
            return false;
        }))
        Found(4);
    if (look::TurnsPlayed(holder) >= terms::Turn(holder, 7)) Found(5);
    if (terms::PowerCheatUse() && look::TurnsPlayed(holder) >= terms::Turn(holder, 1)) Found(6);
}

void FreezePower::SetBotWeights() {
    SetWeights({{"Trigg1Diff1", 100},
                {"Trigg2Diff1", 15},
                {"Trigg3Diff1", 25},
                {"Trigg4Diff1", 15},
                {"Trigg5Diff1", 100}});
    // Added under the same condition that lets trigger 6 be found, so the weight and the trigger
    // appear together.
    if (terms::PowerCheatUse()) AddWeight("Trigg6Diff1", 100);
}

// Triggers 1 and 2 have a target of their own, and the rest use the default choice. The trigger
// number is tested first because trigg1Warrior is not cleared when a check finds no loner. A
// missing target also falls back to the default.
WarriorController* FreezePower::GetChosenPawn() {
    if (choosenTrigg == 1 && trigg1Warrior) return trigg1Warrior;
    if (choosenTrigg == 2)
        if (WarriorController* w = threats.Nearest()) return w;
    return GetBPSPawn();
}

WarriorController* FreezePower::GetBPSPawn() const {
    std::vector<WarriorController*> candidates;
    for (const PlayerController* o : EnemiesNotBackwards(*targetPlayer))
        for (WarriorController* w : look::Movable(*o)) candidates.push_back(w);
    // Counts the cells from the warrior to the next castle on its path: at index 10 with a castle
    // at 14 it gives 4, on a castle 0, and with none ahead -1.
    auto toCastle = [](const WarriorController& x) {
        for (int k = x.warCurrentIndex; k < int(x.currentPath.size()); ++k)
            if (look::IsCastle(x.currentPath[size_t(k)])) return k - x.warCurrentIndex;
        return -1;
    };
    return terms::DefaultTarget(
        candidates, terms::FirstEnemyWarrior(*targetPlayer),
        [](const WarriorController& w) { return w.state == WarriorState::Tolvane; },
        look::EndIndex(*targetPlayer), toCastle);
}

// The stored pointers refer to warriors of the match that is ending, so they must be dropped
// before the next one evaluates this card.
void FreezePower::ForgetMatch() {
    PowerBase::ForgetMatch();
    movablePawns.clear();
    trigg1Warrior = nullptr;
    threats.Clear();
    choosenTrigg = 0;
}
