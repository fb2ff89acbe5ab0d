// The warrior's set-up, its subscriptions, its facing and the human seat's selection cues.
#include "warriors/warrior_controller.h"

#include <QStringList>

#include "core/event_manager.h"
#include "engine/time/tween.h"
#include "match/board/cell_handler.h"
#include "match/board/cells_manager.h"
#include "warriors/capture_vfx.h"
#include "warriors/warrior_animation.h"
#include "warriors/warrior_rules.h"
#include "warriors/warrior_tweens.h"

ENGINE_BEHAVIOUR(WarriorController);

using namespace warrior_rules;

void WarriorController::Awake() {
    // The parent is remembered at the start, so seatNode still names it if the warrior is later
    // moved under another node. Before this has run, seatNode falls back on the present parent.
    seatParent = self().parent();
    warriorAnimation = GetInChildren<WarriorAnimation>(true);
    captureVfxs = node().GetAllInChildren<CaptureVfx>(true);
}

// Each subscription here has its counterpart in OnDisable. Add or remove them in pairs, or a
// disabled warrior will go on receiving events.
void WarriorController::OnEnable() {
    turnsAfterImprision = -1;
    EventManager::SetIndicatorPositionEvent.Subscribe(this, &WarriorController::EnableSelectionIndicator);
    EventManager::SetIndicatorPositionEvent.Subscribe(this, &WarriorController::SwitchShield);
    EventManager::DisableIndicationEvent.Subscribe(this, &WarriorController::DisableSelection);
}

void WarriorController::OnDisable() {
    EventManager::SetIndicatorPositionEvent.Unsubscribe(this, &WarriorController::EnableSelectionIndicator);
    EventManager::SetIndicatorPositionEvent.Unsubscribe(this, &WarriorController::SwitchShield);
    EventManager::DisableIndicationEvent.Unsubscribe(this, &WarriorController::DisableSelection);
}

void WarriorController::OnDestroy() {
    // The turning tweens of WarriorLookAtCam and RotateWarrior carry this object as their id, so
    // this ends them before the model goes.
    if (warriorTransform) engine::KillTweensOf(warriorTransform.object());
}

engine::Node3D WarriorController::occupantNode() const {
    return self();
}
engine::Node3D WarriorController::seatNode() const {
    return seatParent ? seatParent : self().parent();
}

QString WarriorController::CellOwnerId(const CellHandler* cell) {
    return OwnerId(cell);
}

// Faces away from the cell it came from on the forks where a restored warrior stood looking back.
static bool FacesAway(const WarriorController& w) {
    // The two groups use opposite pairs: an AI bot looks back on TOLVANECENTER while Active and on
    // CENTER while in state Tolvane, and the other players the other way round.
    const bool botAI = w.player->isBot && w.player->isBotForAI;
    const CellHandler* c = w.currentCell;
    if (botAI)
        return (w.state == WarriorState::Active && Is(c, CellType::TOLVANECENTER)) ||
               (w.state == WarriorState::Tolvane && Is(c, CellType::CENTER));
    return (w.state == WarriorState::Tolvane && Is(c, CellType::TOLVANECENTER)) ||
           (w.state == WarriorState::Active && Is(c, CellType::CENTER));
}

void WarriorController::RestoreFromSnapshot(CellHandler* cell, bool isCap, const QString& capTarget,
                                            const QString& capCell) {
    WarriorMatch* m = match();
    // A warrior at its base looks at the camera, one on the route looks along it, and one in
    // TolvaneDone is not turned, since Init hides it.
    if (state == WarriorState::None) {
        WarriorLookAtCam(true);
    } else if (state != WarriorState::TolvaneDone) {
        if (FacesAway(*this)) {
            // Turns towards the previous cell without animation and with the backwards rule
            // ignored; the half turn below then leaves the warrior with its back to that cell.
            if (CellHandler* prev = CellAt(currentPath, warCurrentIndex - 1))
                RotateWarrior(prev->GetCellPosition(), false, false, true);
            engine::Node3D model = warriorTransform ? warriorTransform : self();
            model.SetRotation(QQuaternion::fromAxisAndAngle(0, 1, 0, 180) * model.rotation());
        } else if (CellHandler* next = CellAt(currentPath, warCurrentIndex + 1)) {
            RotateWarrior(next->GetCellPosition(), false, false, true);
        }
    }
    if (Is(cell, SpecialCellType::SAFECELL) && !Is(cell, CellType::TOLVANE)) {
        engine::Node3D(cell->node()).Set("safeEffectShown", false);
        PlayReviveVFXForLongTime(true);
    }
    if (state == WarriorState::Tolvane) PlayTolvaneVFX(true);
    // Stays null when the saved cell id is not on the route; otherwise the first cell with that id
    // is taken.
    CellHandler* capturedOn = nullptr;
    for (CellHandler* c : currentPath)
        if (c->cellId == capCell) {
            capturedOn = c;
            break;
        }
    captureData = WarriorCaptureData(isCap, m->SeatNamed(capTarget), currentPath, capturedOn);
}

void WarriorController::Init(const QString& id, CellHandler* cell, CellHandler* baseCell,
                             WarriorState warriorState, int warriorPos, const QString& target, int dir,
                             bool isCap, const QString& capTarget, const QString& capCell,
                             WarriorSeat* seat) {
    WarriorMatch* m = match();
    // The seat must be set before SetWarriorToDefaultState, which may turn the model.
    player = seat;
    warriorId = seat->userId + "_" + id;
    SetWarriorToDefaultState(warriorState, warriorPos);
    currentCell = cell;
    warriorBaseCell = cell;
    if (_shieldParent) _shieldParentIntialPos = _shieldParent.localPosition();
    const bool restoring = m->isRewind || m->isReload;
    if (restoring) dirSelected = seat->directionSelected = dir;
    // A warrior that has finished is not placed on a cell, so it cannot be found there as an
    // occupant.
    if (state != WarriorState::TolvaneDone) cell->AddWarriorToCell(this, false);
    // The random choice also serves as the fallback when the saved seat name matches nobody.
    targetPlayer = m->GetRandomTarget(seat->userId);
    // A restored warrior keeps the target it had, on every layout, so that a returning warrior's route
    // and place survive a rewind.
    if (restoring)
        if (WarriorSeat* saved = m->SeatNamed(target)) targetPlayer = saved;
    // Without a target no route is built here. On YLayout a second call covers the stretch from
    // the target's start cell to the seat's own end cell.
    if (targetPlayer) {
        UpdateCurrentPath(seat->startCell, targetPlayer->startCell, baseCell, targetPlayer->tolvaneCell,
                          true);
        if (m->layout == LayoutType::YLayout)
            UpdateCurrentPath(targetPlayer->startCell, seat->endCell, nullptr, nullptr, false);
    }
    // Comes after the route is built, because the restored facing and the capture cell are both
    // looked up on currentPath.
    if (restoring) RestoreFromSnapshot(cell, isCap, capTarget, capCell);
    canMove = false;
    GetAllPossiblePaths(baseCell);
    if (RestrictedVfxEffect) restrictedVFXDuration = RestrictedVfxEffect.Get("duration").toFloat();
    if (warriorTransform) originalScale = warriorTransform.localScale();
    // A finished warrior is raised and hidden along with its trails and shield, but stays in the
    // match with its state.
    if (state == WarriorState::TolvaneDone) {
        if (warriorTransform) {
            warriorTransform.SetLocalPosition(warriorTransform.localPosition() + QVector3D(0, 3, 0));
            warriorTransform.SetActive(false);
        }
        for (engine::Node3D* fx : {&WarriorSparkleTrail, &WarriorSparkleTrail2, &_shieldParent})
            if (*fx) fx->SetActive(false);
    }
    SetLandStripAnimationDelay();
}

void WarriorController::SetWarriorToDefaultState(WarriorState warriorState, int warriorPos) {
    state = warriorState;
    // Outside a rewind or reload the position argument is ignored and the index keeps its value,
    // so a caller that needs it at zero must set it, as ArriveHome does.
    if (match()->isRewind || match()->isReload)
        warCurrentIndex = warriorPos;
    else
        RotateWarrior({}, true, false, false);
}

void WarriorController::RotateWarrior(QVector3D end, bool rotateDefault, bool animate, bool ignoreBack) {
    // The default turn is the look at the camera; the other arguments then have no effect.
    if (rotateDefault) return WarriorLookAtCam();
    engine::Node3D model = warriorTransform ? warriorTransform : self();
    const QVector3D here = model.position();
    // For a seat moving backwards with no power card clicked, the target is mirrored so the model
    // keeps its back to its way. Standing at x 0 with the target at x 3, the direction is 1 and
    // the new target is x -1.
    if (player && player->isBackwards && player->playerCurrentPowerClicked == PowerType::NA && !ignoreBack) {
        QVector3D d = end - here;
        // A target on the warrior's own position has no direction; the zero vector leaves the
        // target where the warrior stands.
        d = d.length() > 1e-5f ? d.normalized() : QVector3D();
        end = here - d;
    }
    const QQuaternion goal = warrior_tweens::YawTowards(here, end);
    if (!animate) return model.SetRotation(goal);
    // The id lets OnDestroy and ResetCam stop this turn.
    engine::To(warrior_tweens::Rotation(watch(), model), goal, 0.2f).Id(model.object());
}

void WarriorController::EnableWarrior(bool isEnable) {
    canMove = isEnable;
    if (isEnable && !player->isBot) player->WarriorSelectionCameraView();
}

void WarriorController::AddListenerToSelectionArrow() {
    player->HookSelectionArrow(
        warriorIndex,
        [this, alive = watch()] {
            if (alive.Alive()) OnWarriorClicked();
        },
        [] { EventManager::PlayerReminderTimerStopEventCaller(); },
        [] { EventManager::PlayerReminderTimerRestartEventCaller(); });
}

// Hides this warrior's destination markers.
void WarriorController::HideMarkers() {
    for (CellHandler* cell : lastCells) {
        cell->WarriorLastCellIndicator(false);
        // Lets the next ActivateWarriorLastCellIndicator work out the colours again.
        updatedIndicator = false;
    }
    isLastCellIndiactorActive = false;
}

void WarriorController::EnableSelectionIndicator() {
    if (player->isBot) return;
    if (disableSelection) return HideMarkers();
    if (canMove && match()->currentPlayer() == player) {
        const PowerType card = player->playerCurrentPowerClicked;
        // With a Shield or Immune card chosen no destinations are marked, but the reminder timer
        // still starts and the arrow is still updated.
        if (card != PowerType::Shield && card != PowerType::Immune)
            ActivateWarriorLastCellIndicator(true, false, nullptr);
        EventManager::PlayerReminderTimerStartEventCaller(PromptType::SelectWarrior);
    }
    // Runs for warriors that cannot move as well, passing canMove as false for them.
    player->SetSelectionIndicator(
        warriorIndex, canMove,
        selectionIndicatorParent ? selectionIndicatorParent.position() : self().position());
}

void WarriorController::DisableSelection() {
    canMove = false;
    // While this flag is set, EnableSelectionIndicator only hides the markers, even if canMove has
    // become true again.
    disableSelection = true;
    if (!player->isBot) player->SetSelectionIndicator(warriorIndex, false, {});
    HideMarkers();
    if (CellsManager* cells = engine::FindFirst<CellsManager>()) cells->Reset();
}

void WarriorController::ActivateWarriorLastCellIndicator(bool doUpdateIndicators, bool isSameCell,
                                                         CellHandler*) {
    (void)isSameCell;
    // Refreshed on each call, while the colours are worked out only once until HideMarkers resets
    // the flag.
    lastCells = GetPathLastCell();
    if (doUpdateIndicators && !updatedIndicator) {
        if (CellsManager* cells = engine::FindFirst<CellsManager>()) {
            std::vector<QString> ids;
            for (CellHandler* c : lastCells) ids.push_back(c->cellId);
            // Warriors in TolvaneDone will not report destinations, so counting them would keep
            // the manager waiting.
            int inGame = 0;
            for (WarriorController* w : player->warriorControllers)
                if (w && w->state != WarriorState::TolvaneDone) ++inGame;
            // Until every warrior in the game has reported, all share the first colour.
            ShowDestinationColour(0);
            const std::vector<int> slots = cells->UpdateIndicatorMaterial(this, ids, inGame);
            // Slots belong to the manager's warriors by position, so a late report can also
            // recolour those that reported earlier. Both sizes are tested because the lists may
            // differ in length.
            for (size_t i = 0; i < slots.size() && i < cells->warriorControllers.size(); ++i)
                if (CellOccupant* reported = cells->warriorControllers[i])
                    reported->warrior()->ShowDestinationColour(slots[i]);
        }
        updatedIndicator = true;
    }
    for (CellHandler* c : lastCells) c->WarriorLastCellIndicator(true);
    // Stays false when the warrior has no destination to mark.
    isLastCellIndiactorActive = !lastCells.empty();
}

void WarriorController::ShowDestinationColour(int slot) {
    for (CellHandler* c : lastCells) c->SetMarkerSlot(slot);
    // The arrow takes the same slot as the destination cells, so the player can match a warrior to
    // its landing; bots have no arrow to colour.
    if (!player->isBot) player->SetSelectionColour(warriorIndex, slot);
}

void WarriorController::ResetCam() {
    canLookAtCam = false;
    // Stops the turns in progress on the model too, since they carry this object as their id.
    if (warriorTransform) engine::KillTweensOf(warriorTransform.object());
    if (!player->isBot) match()->ResetPositionFinder();
}
