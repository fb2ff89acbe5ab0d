// Whether a roll lets the warrior move, and the tap on it.
#include <algorithm>
#include <optional>

#include "core/constant_vars.h"
#include "core/event_manager.h"
#include "engine/time/delay.h"
#include "match/board/cell_handler.h"
#include "warriors/capture_vfx.h"
#include "warriors/warrior_controller.h"
#include "warriors/warrior_rules.h"
#include "warriors/warrior_sounds.h"

using namespace warrior_rules;

// In the Sprint layout a running Fence on any active seat locks every castle; elsewhere only the
// owner's Fence counts. A null castle or one without a seat is open.
bool WarriorController::IsCastleLocked(const CellHandler* castle) const {
    if (!castle) return false;
    if (match()->layout == LayoutType::Sprint)
        return std::ranges::any_of(match()->activePlayers, [](const WarriorSeat* s) {
            return s && s->IsPowerRunning(PowerType::Fence);
        });
    const WarriorSeat* owner = match()->SeatNamed(OwnerId(castle));
    return owner && owner->IsPowerRunning(PowerType::Fence);
}

// The castles a move over `cells` must pass open: the crossed castle cells and, when the move enters a
// base, the owner's own castle.
static bool CrossesLockedCastle(const WarriorController& w, const CellPath& cells,
                                const std::function<bool(const CellHandler*)>& locked) {
    std::vector<const CellHandler*> checks;
    for (const CellHandler* c : cells)
        if (Is(c, CellType::TOLVANE)) checks.push_back(c);
    // The seat may have no castle cell; IsCastleLocked takes the null as open.
    if (std::ranges::any_of(cells, [](const CellHandler* c) { return Is(c, CellType::BASE); }))
        checks.push_back(w.player->tolvaneCell);
    return std::ranges::any_of(checks, locked);
}

// Answers for one roll, but also changes the warrior: it stores the roll in playerDiceValue, which
// OnTolvaneComplete reads later, and sets canPlayExclam when the roll overshoots. The checks run
// from cheap state tests to the path, and a locked castle is refused last, with one exception for
// the fork.
bool WarriorController::IsValidMove(int diceValue, PowerType usedPowerUp) {
    if (player->isBackwards && (Is(currentCell, CellType::BASE) || Is(currentCell, CellType::TOLVANE)))
        return false;
    if (state == WarriorState::TolvaneDone) return false;
    playerDiceValue = diceValue;
    // A warrior not yet released needs a 1 or a 6, so a 4 is refused. The Release card returns
    // before the Fence and frozen checks and therefore passes both.
    if (state == WarriorState::None) {
        if (usedPowerUp == PowerType::Release) return true;
        if (diceValue == 1 || diceValue == 6 || Dev().autoRelease) {
            if (Contains(runningPowers, PowerType::Fence) && match()->layout != LayoutType::Sprint)
                return false;
            return !isFrozen;
        }
        return false;
    }
    if (isImprisoned || isFrozen || Is(currentCell, CellType::BASE)) return false;
    const int castle = CastleIndex(currentPath, targetPlayer);
    int i = IndexOf(currentPath, currentCell);
    auto locked = [this](const CellHandler* c) { return IsCastleLocked(c); };
    // A warrior standing on a locked castle cannot leave it.
    if (i == castle && castle >= 0 && locked(currentPath[size_t(castle)])) return false;
    // A path can hold the same cell before and after the castle. Once the warrior has raided, the
    // search starts at the castle, and the larger index is the one that counts.
    if (state == WarriorState::Tolvane && castle >= 0)
        i = std::max(IndexOf(currentPath, currentCell, castle), i);
    // The roll must not run past the last cell. On a path of 57 cells a warrior at index 52 may
    // move 4, to index 56, but a 5 would need 58 cells and is refused.
    if (int(currentPath.size()) < i + 1 + diceValue) {
        if (Dev().anyNumberForGTH) return true;
        canPlayExclam = true;
        return false;
    }
    // Leaves out the cell the warrior stands on. From index 10 with a 3, going forward starts at
    // 11 and going backwards starts at 7 and stops short of 10; the start never drops below 0.
    const int from = player->isBackwards ? std::clamp(i - diceValue, 0, int(currentPath.size())) : i + 1;
    const CellPath crossed = Slice(currentPath, from, from + diceValue);
    if (!CrossesLockedCastle(*this, crossed, locked)) return true;
    WarriorMatch* m = match();
    // Only a doubled move in the three-player Y layout, with two paths to choose from, gets past a
    // locked castle.
    if (m->layout != LayoutType::YLayout || m->levelMode != LevelMode::ThreePlayer ||
        !player->doublerActive || paths.size() < 2)
        return false;
    // The fork will steer a doubled move to the open castle, when both ways reach the centre in time.
    const CellPath way0 = Slice(paths[0], i + 1, i + 1 + diceValue),
                   way1 = Slice(paths[1], i + 1, i + 1 + diceValue);
    auto hasCenter = [](const CellPath& p) {
        return std::ranges::any_of(p, [](const CellHandler* c) { return Is(c, CellType::CENTER); });
    };
    // Both ways must reach the centre within this roll; if either falls short the move is refused,
    // even when its castle is open.
    if (!hasCenter(way0) || !hasCenter(way1)) return false;
    auto open = [&](const CellPath& p) {
        return std::ranges::none_of(
            p, [&](const CellHandler* c) { return Is(c, CellType::TOLVANE) && locked(c); });
    };
    // One open way is enough.
    return open(way0) || open(way1);
}

// The hint line for a tap on a human's warrior that cannot move: wait while another seat plays, else what
// the idle reminder last asked for.
static std::optional<DialougeType> TapHint(bool ownTurn, PromptType prompt) {
    if (!ownTurn) return DialougeType::UserWaitTurn;
    switch (prompt) {
        case PromptType::UseCardOrDice: return DialougeType::UserUseCardOrDice;
        case PromptType::UseDice: return DialougeType::UserUseDice;
        case PromptType::UsePower: return DialougeType::UsePower;
        case PromptType::Moving: return DialougeType::Moving;
        default: return std::nullopt;
    }
}

// A tap moves the warrior only on its own seat's turn, and when it can move or the seat has an
// automatic move waiting. Otherwise it may show a hint, but not during a swipe and not for a bot's
// warrior.
void WarriorController::OnPointerDown() {
    WarriorMatch* m = match();
    WarriorSeat* current = m->currentPlayer();
    if (current == player && (canMove || player->OnPointerDownAutoMove)) {
        // Cleared on each accepted tap, so one pending automatic move allows one tap.
        player->OnPointerDownAutoMove = false;
        OnWarriorClicked();
        return;
    }
    if (m->isSwipeActive() || player->isBot) return;
    if (const std::optional<DialougeType> hint = TapHint(current == player, m->runningPrompt))
        EventManager::UserdialougeTextAnimEventCaller(*hint, QString(), -1);
}

// The seat's arrows go, and of the other warriors' destination markers only those shared with this
// warrior's stay.
void WarriorController::ClearSeatSelection() {
    for (WarriorController* other : player->warriorControllers) {
        if (!other) continue;
        player->SetSelectionIndicator(other->warriorIndex, false, {});
        other->updatedIndicator = false;
        // This warrior loses its arrow like the others, but keeps its destination markers, which
        // BuildHop thins out when the hop starts.
        if (other == this) continue;
        for (CellHandler* cell : other->lastCells)
            if (std::ranges::none_of(lastCells, [cell](CellHandler* c) { return SameCell(c, cell); }))
                cell->WarriorLastCellIndicator(false);
    }
}

// Freezes the turn's timer and prompts, clears the selection, then sends the tap to the first use
// that fits: a card aimed at this warrior, a card of its own seat, or the move. The order is the
// precedence, since each card branch returns.
void WarriorController::OnWarriorClicked() {
    WarriorMatch* m = match();
    EventManager::PlayerReminderTimerRestartEventCaller();
    updatedIndicator = false;
    m->runningPrompt = PromptType::Moving;
    player->PauseTimer();
    if (!m->tutorialMatch) m->WithdrawReRoll();
    player->OnWarriorClicked();
    EventManager::PlayerReminderTimerStopEventCaller();
    if (!player->isBot) ClearSeatSelection();
    ResetCam();
    WarriorSeat* current = m->currentPlayer();
    // Bulldoze, Freeze and Crush are read from the seat whose turn it is, which need not be this
    // warrior's; the selection cards below are read from the warrior's own seat.
    if (current && current->isBulldoze) return m->PlayCardOnWarrior(PowerType::Bulldoze, *this, true, false);
    if (current && current->playerCurrentPowerClicked == PowerType::Freeze)
        return m->PlayCardOnWarrior(PowerType::Freeze, *this, true, false);
    if (current && current->playerCurrentPowerClicked == PowerType::Crush) return CrushedByMace();
    if (player->PowerUpSelectionActive) {
        switch (player->playerCurrentPowerClicked) {
            case PowerType::Shield:
                warrior_sounds::Play(warrior_sounds::Channel::Ui, "sound/cards/shield");
                return AddPower(PowerType::Shield);
            case PowerType::Revive: player->PauseTimer(); return ReviveWarrior();
            case PowerType::Immune: return AddPower(PowerType::Immune);
            // Any other selected card falls through to the ordinary move.
            default: break;
        }
    }
    StartMoveAfterBanner();
}

// The mace of the Crush card falls on this warrior in slow motion; the card takes over when it lands.
void WarriorController::CrushedByMace() {
    WarriorMatch* m = match();
    m->DestroySelectionArrows();
    CaptureVfx* mace = CaptureVfxOf(WeaponType::Gada);
    m->SlowMotion(ConstantVars::CAPTURE_SPEED());
    // Both ways out go through this step, because the slow motion is already on by the time the
    // mace is checked. Without a mace the normal speed and the card follow at once.
    auto done = [this] {
        match()->SlowMotion(ConstantVars::DEFAULT_SPEED());
        match()->PlayCardOnWarrior(PowerType::Crush, *this, false, false);
    };
    if (!mace) return done();
    mace->Show(true);
    mace->AnimateGada(this).OnComplete(done);
}

// A dice card's banner plays before the move; without one the move follows a short pause.
void WarriorController::StartMoveAfterBanner() {
    // The order of the table decides which banner shows: with Doubler and High both active, only
    // Doubler's plays, and the move waits for that one banner. With no card active the pause is
    // 0.8 seconds.
    const std::pair<bool, PowerType> cards[] = {
        {player->doublerActive, PowerType::Doubler},     {player->triplerActive, PowerType::Tripler},
        {player->plusThreeActive, PowerType::PlusThree}, {player->plusSixActive, PowerType::PlusSix},
        {player->highActive, PowerType::High},           {player->lowActive, PowerType::Low},
        {player->evenActive, PowerType::Even},           {player->oddActive, PowerType::Odd},
        {player->isCheatDice, PowerType::Cheatdice}};
    float wait = 0.8f;
    for (auto [active, card] : cards)
        if (active) {
            match()->PlayHelperText(card, 0);
            wait = match()->helperTextDuration();
            break;
        }
    engine::Delay(wait, [this] { MoveWarrior(false, false, false); }, {.owner = watch()});
}
