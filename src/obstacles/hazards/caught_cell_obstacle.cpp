// The boulder cell.
#include "engine/time/tween.h"
#include "obstacles/hazards/hazard_kinds.h"
#include "obstacles/obstacle_support.h"
#include "warriors/warrior_tweens.h"

using namespace obstacles;

void CaughtCellObstacle::InitObstacle(CellHandler& cell) {
    // Model comes first because SetModel does nothing until the model node exists.
    Model(cell, "ObstacleModel").Set("kind", int(SpecialCellType::CAUGHT));
    SetModel(cell, "skullShown", true);
    SetModel(cell, "boulderShown", false);
    SetModel(cell, "boulderHeight", 1.0);
    SetModel(cell, "shatter", 0.0);
    SetModel(cell, "smokeScale", double(smokeInitScale));
    cell.isCaptureActive = false;
}

// The fall: the boulder drops, shatters, and is rebuilt out of sight.
void CaughtCellObstacle::DropBoulder(CellHandler& cell) const {
    // In game seconds from this call, the fall runs from 0.5 to 1.0, the shatter from 1.3501 to
    // 1.9501, and the reset comes at 2.3502, once both tweens have ended.
    CellHandler* at = &cell;
    After(cell, BoulderActivateDelay, [at] {
        SetModel(*at, "boulderShown", true);
        TweenModel(*at, "boulderHeight", 0, 0.5f).Ease(engine::Ease::InQuad);
        PlaySound(kBoulderFall);
    });
    After(cell, BoulderShatterDelay, [at] {
        TweenModel(*at, "shatter", 1, 0.6f).Ease(engine::Ease::OutQuad);
        PlaySound(kBoulderShatter);
    });
    After(cell, BoulderShatterDelay + 1.5f, [] { PlaySound(kBadText); });
    After(cell, ResetBoulderDelay, [at] {
        SetModel(*at, "boulderShown", false);
        SetModel(*at, "shatter", 0.0);
        SetModel(*at, "boulderHeight", 1.0);
    });
}

void CaughtCellObstacle::InCell(CellOccupant& occupant, CellHandler& cell) {
    WarriorController& warrior = Warrior(occupant);
    // Placed before the restore test, so a restored warrior hides the skull too.
    SetModel(cell, "skullShown", false);
    if (Restoring()) return;
    if (warrior.isImmune) {
        SetModel(cell, "smokeScale", double(smokeFinalScale));
        EndHeldMove(cell, warrior);
        return;
    }
    warrior.isBoulderCapture = true;
    // A warrior that arrives while the flag is set starts no second fall. It is sent back after
    // 1.35 + 0.3 = 1.65 s, while the one that started the fall waits 2.3502 + 0.4999 + 0.3 =
    // 3.1501 s.
    const bool falls = !cell.isCaptureActive;
    if (falls) {
        cell.isCaptureActive = true;
        if (!warrior.isHitByArrow) {
            ZoomOn(cell, warrior, CamZoomInDelay);
            ResetZoom(cell, warrior, CamZoomOutDelay);
        }
        DropBoulder(cell);
    }
    // The delays below belong to the cell, not the warrior, so each tests this watch before it
    // touches the raw pointer.
    engine::Watch alive = warrior.watch();
    WarriorController* w = &warrior;
    const float flatY = WarriorFlatYScale;
    After(cell, FlattenWariorDelay, [w, alive, flatY] {
        if (!alive.Alive() || !w->warriorTransform) return;
        // Scaling from the original height keeps the proportion: 1 becomes 0.07, 2 becomes 0.14.
        engine::To(
            engine::AxisOf(warrior_tweens::LocalScale(w->watch(), w->warriorTransform), engine::Axis::Y),
            flatY * w->originalScale.y(), 0.1f)
            .Ease(engine::Ease::OutElastic);
    });
    After(cell, WarriorScreamDelay, [w, alive] {
        if (alive.Alive()) w->PlayScreamSFX(w->player);
    });
    After(cell, falls ? SendBackAfterFall() : SendBackDuringRun(), [w, alive] {
        if (!alive.Alive()) return;
        if (w->WarriorSparkleTrail) w->WarriorSparkleTrail.SetActive(false);
        if (w->WarriorSparkleTrail2) w->WarriorSparkleTrail2.SetActive(false);
        w->MoveXStepsBack(w, 6, true, true);
    });
    // Cleared only after the zoom test above has read it.
    warrior.isHitByArrow = false;
}

void CaughtCellObstacle::OnExitCell(CellOccupant&, CellHandler& cell) {
    SetModel(cell, "smokeScale", double(smokeInitScale));
    // A warrior still listed in the cell keeps the skull hidden.
    if (cell.warriorsInCell.empty()) SetModel(cell, "skullShown", true);
    // The next arrival that is not immune starts a new fall.
    cell.isCaptureActive = false;
}
