// Crush: a mace strikes one enemy warrior and knocks it six cells back along its route (into its base when
// fewer lie behind it, never behind the castle a returning warrior raided). The holder rolls afterwards.
#include <algorithm>

#include "core/constant_vars.h"
#include "engine/time/delay.h"
#include "engine/time/tween_kinds.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "powers/card_stage.h"
#include "powers/card_terms.h"
#include "powers/power_directory.h"
#include "powers/target_cards.h"
#include "warriors/capture_vfx.h"
#include "warriors/warrior_tweens.h"

REGISTER_POWER(Crush, CrushPower)

namespace {

constexpr int kKnockBack = 6;
constexpr float kKnockBackSeconds = 1, kSettle = 1.1f, kStarsOff = 4.5f;

bool Unshielded(const WarriorController* w) {
    return !look::Runs(*w, PowerType::Shield);
}

bool OnFortCell(const WarriorController& w) {
    return w.currentCell &&
           (w.currentCell->type == CellType::BASE || w.currentCell->type == CellType::TOLVANE);
}

// The holder's enemies: every other seat in play.
std::vector<WarriorController*> EnemyMovers(const PlayerController& holder) {
    // Built from movable warriors for the bot's choice, whereas Candidates starts from active ones
    // for the human's arrows.
    std::vector<WarriorController*> all;
    for (const PlayerController* o : look::Opponents(holder))
        for (WarriorController* w : look::Movable(*o))
            if (Unshielded(w)) all.push_back(w);
    return all;
}

}  // namespace

// The warriors a human holder may strike: active, unshielded and not standing on a base or castle
// cell.
std::vector<WarriorController*> CrushPower::Candidates() const {
    std::vector<WarriorController*> candidates;
    for (PlayerController* o : look::Opponents(*targetPlayer))
        for (WarriorController* w : o->GetActiveWarriors())
            if (!OnFortCell(*w) && Unshielded(w)) candidates.push_back(w);
    return candidates;
}

// Settles on a target and strikes it, or ends the card step so that the holder can roll. The
// reroll flags are set before any branch because each outcome, even an empty one, leads on to that
// roll.
void CrushPower::UsePower() {
    TargetCurrent();
    PlayerController& holder = *targetPlayer;
    holder.canReDice = holder.isPowerupTurnMove = true;
    for (PlayerController* o : look::Opponents(holder)) o->PowerUpSelectionActive = true;
    const auto candidates = Candidates();
    WarriorController* target = nullptr;
    if (holder.isBot(true)) {
        // botTriggList and selectedWarriors run in parallel, so a trigger's position in the first
        // finds its target in the second. With triggers 3 and 6 found, the lowest is 3 at position
        // 0 and its warrior is selectedWarriors[0]. A trigger that is not listed gives a position
        // past the end and the default target.
        const auto lowest = std::ranges::find(botTriggList, LowestTrigger());
        const size_t at = size_t(lowest - botTriggList.begin());
        target = at < selectedWarriors.size() ? selectedWarriors[at] : GetBPSPawn();
        // Never a warrior in its base or one that has finished, whatever the evaluation left.
        if (target && (!look::InPlay(*target) || target->currentCell->type == CellType::BASE))
            target = nullptr;
    } else if (candidates.size() > 1) {
        // Several choices leave the turn waiting for a tap on an arrow; no strike starts here.
        return CardStage::current().ShowWarriorTargets(candidates);
    } else if (!candidates.empty()) {
        target = candidates.front();
    }
    if (!target) return terms::EndCardStep(holder);  // nobody to strike: the roll follows
    StrikeWithMace(target);
}

// The match slows for the swing and returns to default speed in the callback just before the
// knock-back. A warrior without a mace runs that callback at once, so the slow motion never
// outlasts the strike.
void CrushPower::StrikeWithMace(WarriorController* warrior) {
    GameController* match = GameController::instance();
    CaptureVfx* mace = warrior->CaptureVfxOf(WeaponType::Gada);
    auto knockBack = [this, warrior] {
        GameController::instance()->SlowMotion(ConstantVars::DEFAULT_SPEED());
        CrushWarrior(warrior, false);
    };
    match->SlowMotion(ConstantVars::CAPTURE_SPEED());
    if (!mace) return knockBack();
    mace->Show(true);
    mace->AnimateGada(warrior).OnComplete(knockBack);
}

// Moves the struck warrior back and later ends the holder's card step. The old cell, route and
// capture data are taken first, because the steps that follow change the warrior's position. Land
// finishes the move, either after the glide or directly.
void CrushPower::CrushWarrior(WarriorController* w, bool isSelected) {
    GameController& match = *GameController::instance();
    PlayerController& holder = *targetPlayer;
    if (isSelected) CardStage::current().DestroySelectionArrows(), match.DestroySelectionArrows();
    w->captureData =
        WarriorController::WarriorCaptureData(true, w->targetPlayer, w->currentPath, w->currentCell);
    w->isHitByArrow = true;
    if (w->WarriorSparkleTrail) w->WarriorSparkleTrail.SetActive(false);
    if (w->WarriorSparkleTrail2) w->WarriorSparkleTrail2.SetActive(false);
    CellHandler* from = w->currentCell;
    // A copy, so that Land still finds the landing index on the route the warrior was struck on,
    // even if currentPath changes during the glide.
    const CellPath route = w->currentPath;
    const bool fromHolderCastle = from == holder.tolvaneCell;
    const CellPath cells = w->GetRepositionPath(-kKnockBack);
    // An empty path means the warrior cannot go back, and it lands again on the cell it stood on.
    CellHandler* to = cells.empty() ? from : cells.back();
    if (!cells.empty() && w->isHitByArrow) {
        // The flag stays up only for a landing on one of the other special cells. Plain, safe and
        // power-up cells clear it, and so does a strike on the holder's own castle.
        const SpecialCellType kind = to->specialCellType;
        if (kind == SpecialCellType::NA || kind == SpecialCellType::SAFECELL ||
            kind == SpecialCellType::POWERUP)
            w->isHitByArrow = false;
        if (fromHolderCastle) w->isHitByArrow = false;
    }
    std::vector<QVector3D> points;
    for (const CellHandler* c : cells) points.push_back(c->GetCellPosition());
    if (to->specialCellType == SpecialCellType::SPRING) match.PressSpring(*to);
    // The warrior leaves its old cell before the glide and joins the new one in Land, so it is not
    // listed in both.
    from->RemoveWarriorFromCell(w, false);
    w->OnWarriorMoveComplete(from, {});
    // Fewer than two points give no line to glide along, so the landing follows at once.
    if (points.size() > 1)
        engine::Path(warrior_tweens::Position(w->watch(), w->self()), points, kKnockBackSeconds)
            .Ease(engine::Ease::Linear)
            .OnComplete([this, w, from, route, to] { Land(w, from, route, to); });
    else
        Land(w, from, route, to);
    // The settle time of 1.1 is a little longer than the glide of 1, so that the landing comes
    // before the obstacle flags are read. If an obstacle has taken over, neither the stars nor
    // EndCardStep are scheduled here; otherwise the step ends after the helper text has had its
    // time.
    engine::Delay(kSettle,
                  [w, &holder] {
                      if (w->isBoulderCapture || w->IsPowerUpObstacleStart)
                          return;  // the obstacle ends the turn
                      const float banner = GameController::instance()->helperTextDuration();
                      engine::Delay(banner, [&holder] { terms::EndCardStep(holder); },
                                    {.clock = engine::Timing::Game});
                      engine::Delay(0.0001f, [w] { w->PlayStarsOnHeadVFX(true, 2); },
                                    {.owner = w->watch(), .clock = engine::Timing::Game});
                      engine::Delay(kStarsOff, [w] { w->PlayStarsOnHeadVFX(false, 3); },
                                    {.owner = w->watch(), .clock = engine::Timing::Game});
                  },
                  {.owner = w->watch(), .clock = engine::Timing::Game});
}

// Puts the warrior into its new cell and brings its index, next cell and facing into line with it.
// The index must be set before the next cell is read from it.
void CrushPower::Land(WarriorController* w, CellHandler* from, const std::vector<CellHandler*>& route,
                      CellHandler* to) {
    w->currentCell = to;
    to->AddWarriorToCell(w, false);
    // A cell that gives a negative index on the route counts as the start; without the floor, the
    // conversion to size_t below would wrap.
    w->warCurrentIndex = std::max(w->GetCellIndexOfPath(route, w->targetPlayer, to), 0);
    // On the last cell of the route there is nothing ahead, so the pointer becomes null and the
    // warrior keeps its facing.
    w->nextCellToView =
        size_t(w->warCurrentIndex) + 1 < route.size() ? route[size_t(w->warCurrentIndex) + 1] : nullptr;
    if (to->type == CellType::BASE)
        w->WarriorLookAtCam();
    else if (w->nextCellToView)
        w->RotateWarrior(w->nextCellToView->GetCellPosition(), false, true, w->player->isBackwards);
    if (w->WarriorSparkleTrail) w->WarriorSparkleTrail.SetActive(true);
    if (w->WarriorSparkleTrail2) w->WarriorSparkleTrail2.SetActive(true);
    // The warrior was added just above, so another one at the front means the cell is shared. The
    // sound, the expansion and the making of room then follow at 0.25, 0.4 and 0.5.
    if (!to->warriorsInCell.empty() && to->warriorsInCell.front() != w) {
        engine::Delay(0.25f, [w, to] { w->CellExpandSFX(to); },
                      {.owner = w->watch(), .clock = engine::Timing::Game});
        engine::Delay(0.4f, [to, from] { to->AnimateCellExpand(), from->ResetCell(); },
                      {.owner = w->watch(), .clock = engine::Timing::Game});
        engine::Delay(0.5f, [to] { to->MovePawnToMakeSpace(false); },
                      {.owner = w->watch(), .clock = engine::Timing::Game});
    }
    from->ResetCell();
    to->ResetCell();
    GameController::instance()->PlayHelperText(PowerType::Crush, 0);
}

// The limit itself is excluded: an AI seat may play from turn 3, other seats from turn 2.
bool CrushPower::IsPowerUsable() {
    return look::TurnsPlayed(*targetPlayer) > terms::Turn(*targetPlayer, 1);
}

void CrushPower::CheckPowerTriggers() {
    TargetCurrent();
    selectedWarriors.clear();
    const PlayerController& holder = *targetPlayer;
    const auto enemies = look::Opponents(holder);
    // Records trigger and target together; calling Found alone would shift the pairing that
    // UsePower relies on.
    auto found = [this](int trigger, WarriorController* target) {
        Found(trigger);
        selectedWarriors.push_back(target);
    };
    std::vector<WarriorController*> knockedOntoHazard, nearFencedCastle;
    for (const PlayerController* e : enemies)
        for (WarriorController* w : e->GetActiveWarriors()) {
            if (look::OnCastle(*w) || !Unshielded(w)) continue;
            const int i = w->warCurrentIndex;
            // A warrior at index 20 is checked against cell 14. The guard keeps the lookup inside
            // the route and leaves out warriors whose knock-back would end at the start or before
            // it.
            if (i > kKnockBack && look::IsNegative(w->currentPath[size_t(i - kKnockBack)]))
                knockedOntoHazard.push_back(w);
            if (w->state != WarriorState::Tolvane) continue;
            // Looks at the cells behind a returning warrior, up to six and never below 0: index 20
            // gives 14 to 19, index 4 gives 0 to 3. The first castle met decides, and it counts
            // only when a seat other than the holder owns it and runs a Fence.
            for (int k = i - std::min(i, kKnockBack); k < i; ++k) {
                const CellHandler* c = w->currentPath[size_t(k)];
                if (!look::IsCastle(c)) continue;
                const PlayerController* owner = GameController::instance()->Seat(look::OwnerName(c));
                if (owner && owner != &holder && owner->IsPowerRunning(PowerType::Fence))
                    nearFencedCastle.push_back(w);
                break;
            }
        }
    if (!knockedOntoHazard.empty()) found(1, terms::PickAny(knockedOntoHazard));
    if (!nearFencedCastle.empty()) found(2, terms::PickAny(nearFencedCastle));
    std::vector<WarriorController*> movers;
    for (WarriorController* w : EnemyMovers(holder))
        if (!look::OnCastle(*w)) movers.push_back(w);
    if (threats.Scan(movers, holder, false)) found(3, threats.Nearest());
    for (const PlayerController* e : enemies) {
        // Both windows include their ends. An opponent with 20 cells left and a lead of 16 sets
        // off triggers 4 and 5; HasFound keeps a second opponent from adding the same trigger and
        // a spare target.
        const int remaining = terms::Remaining(*e), lead = look::Progress(*e) - look::Progress(holder);
        if (!HasFound(4) && remaining >= 14 && remaining <= 25) found(4, GetBPSPawn());
        if (!HasFound(5) && lead >= 14 && lead <= 25) found(5, GetBPSPawn());
    }
    if (look::TurnsPlayed(holder) >= terms::Turn(holder, 7)) found(6, GetBPSPawn());
    if (terms::PowerCheatUse() && look::TurnsPlayed(holder) >= terms::Turn(holder, 1)) found(7, GetBPSPawn());
}

void CrushPower::SetBotWeights() {
    SetWeights({{"Trigg1Diff1", 50},
                {"Trigg2Diff1", 100},
                {"Trigg3Diff1", 30},
                {"Trigg4Diff1", 40},
                {"Trigg5Diff1", 70},
                {"Trigg6Diff1", 100}});
    if (terms::PowerCheatUse()) AddWeight("Trigg7Diff1", 100);
}

// Needs a holder with at least one warrior, whose route supplies the castle index. Among outbound
// enemies the one furthest before that castle scores highest: with the castle at 50, index 10
// scores 40 and index 30 scores 20, while one past it is negative and does not count. The fallback
// can be a warrior still in its base, which UsePower turns down.
WarriorController* CrushPower::GetBPSPawn() const {
    const PlayerController& holder = *targetPlayer;
    const CellPath& route = holder.warriorControllers.front()->currentPath;
    const auto castle = std::ranges::find_if(route, look::IsCastle);
    const int c = castle == route.end() ? -1 : int(castle - route.begin());
    return terms::DefaultTarget(
        EnemyMovers(holder), terms::FirstEnemyWarrior(holder),
        [](const WarriorController& w) { return w.state == WarriorState::Tolvane && !look::OnCastle(w); },
        look::EndIndex(holder), [c](const WarriorController& w) { return c - w.warCurrentIndex; });
}

// selectedWarriors holds raw pointers to the match's warriors, so they must not be carried into
// the next match.
void CrushPower::ForgetMatch() {
    PowerBase::ForgetMatch();
    selectedWarriors.clear();
    threats.Clear();
}
