// The jail cell.
#include "obstacles/hazards/hazard_kinds.h"
#include "obstacles/obstacle_support.h"
#include "warriors/warrior_sounds.h"

using namespace obstacles;

namespace {
bool HoldsPrisoner(const CellHandler& cell) {
    for (CellOccupant* occupant : cell.warriorsInCell)
        if (occupant->warrior()->isImprisoned) return true;
    return false;
}
}  // namespace

void ImprisonCellObstacle::InitObstacle(CellHandler& cell) {
    Model(cell, "ObstacleModel").Set("kind", int(SpecialCellType::IMPRISION));
    SetModel(cell, "fenceClosed", 0.0);
    cell.fenceInitXScale = 1;
}

// An immune warrior skips the imprisonment and goes straight to the end of the move. A restore
// sets the prisoner's state and the fence but leaves out camera, label, effect and sound.
void ImprisonCellObstacle::InCell(CellOccupant& occupant, CellHandler& cell) {
    WarriorController& warrior = Warrior(occupant);
    const bool restoring = Restoring();
    if (!warrior.isImmune) {
        // Remembers the owner's turn count at the moment of capture; the exit puts -1 in its
        // place.
        warrior.turnsAfterImprision = warrior.player->numberOfTurnsPlayed;
        warrior.isImprisoned = true;
        if (!restoring) {
            // Read here because EndHeldMove below clears the flag.
            if (!warrior.isHitByArrow) {
                ZoomOn(cell, warrior, 0);
                ResetZoom(cell, warrior, CamZoomOutDelay + warrior._captureWarriorCamZoomSpeed);
            }
            FloatText(cell, warrior, "JAIL", CamZoomInDelay, kBadText);
            warrior.PlayRestrictedVFX(true, false);
            PlaySound(kJailLock);
        }
        // A restore closes the fence with a zero duration instead of the 0.4 s animation.
        TweenModel(cell, "fenceClosed", 1, restoring ? 0.0f : FenceAnimeDur);
    }
    // A restore moves nobody, so it has no move to end.
    if (!restoring) EndHeldMove(cell, warrior);
}

void ImprisonCellObstacle::OnExitCell(CellOccupant& occupant, CellHandler& cell) {
    WarriorController& warrior = Warrior(occupant);
    // A warrior that was never locked in, such as an immune one, leaves the fence as it is.
    if (!warrior.isImprisoned) return;
    // Must precede the HoldsPrisoner test below, or a leaving warrior still listed in the cell
    // would count as a prisoner and keep the fence shut.
    warrior.isImprisoned = false;
    warrior.turnsAfterImprision = -1;
    if (!Restoring()) {
        warrior.PlayRestrictedVFX(false, false);
        engine::Watch alive = warrior.watch();
        WarriorController* w = &warrior;
        After(cell, 1, [w, alive] {
            if (!alive.Alive()) return;
            warrior_sounds::Play(warrior_sounds::Channel::Extra1, w->VoiceClip("yes"));
            w->player->DisplayInfo("FREE",
                                   w->infoPosition ? w->infoPosition.position() : w->self().position(),
                                   QString(), {}, 0.75f);
        });
    }
    // With two prisoners the first to leave finds the other still held, so the fence opens only
    // for the second.
    if (!HoldsPrisoner(cell)) {
        TweenModel(cell, "fenceClosed", 0, FenceAnimeDur);
        PlaySound(kJailLock);
    }
}
