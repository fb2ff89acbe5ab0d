// The spike cell.
#include "obstacles/hazards/hazard_kinds.h"
#include "obstacles/obstacle_support.h"

using namespace obstacles;

void SpikeCellObstacle::InitObstacle(CellHandler& cell) {
    Model(cell, "ObstacleModel").Set("kind", int(SpecialCellType::SPIKE));
    SetModel(cell, "spikeScale", 1.0);
    SetModel(cell, "amberScale", 1.0);
    SetModel(cell, "spikeRise", 0.0);
    CellHandler* at = &cell;
    // The callback captures this as well as the cell, so the shared kind must outlive every cell
    // it serves.
    After(cell, SpikeIdleStart, [this, at] { Pulse(*at); });
}

// The idle loop: the spikes stab up quickly and sink slowly, for the rest of the match.
void SpikeCellObstacle::Pulse(CellHandler& cell) const {
    // One cycle takes 0.25 s up and 1 s down. The next starts from the completion of the last, so
    // two strokes of the loop do not overlap.
    CellHandler* at = &cell;
    const float down = SpikeMoveDownDur;
    TweenModel(cell, "spikeRise", 1, SpikeMoveUpDur)
        .Ease(engine::Ease::InOutCubic)
        .OnComplete([this, at, down] {
            TweenModel(*at, "spikeRise", 0, down).Ease(engine::Ease::InOutCubic).OnComplete([this, at] {
                Pulse(*at);
            });
        });
}

void SpikeCellObstacle::InCell(CellOccupant& occupant, CellHandler& cell) {
    // A restored warrior must not be thrown back again from the cell it is being placed on.
    if (Restoring()) return;
    WarriorController& warrior = Warrior(occupant);
    if (warrior.isImmune) {
        SetModel(cell, "spikeScale", double(spikeFinalScale));
        SetModel(cell, "amberScale", double(amberFinalScale));
        EndHeldMove(cell, warrior);
    } else {
        PlaySound(kSpikes);
        if (!warrior.isHitByArrow) ZoomOn(cell, warrior, CamZoomInDelay);
        engine::Watch alive = warrior.watch();
        WarriorController* w = &warrior;
        w->PlayHitOverlay();
        // Queued before the jump but heard after it: the jump comes at 0.2 s, the scream at 0.7 s.
        After(cell, WarriorScreamDelay, [w, alive] {
            if (alive.Alive()) w->PlayScreamSFX(w->player);
        });
        After(cell, WarriorJumpDelay, [w, alive] {
            if (alive.Alive()) w->WarriorJumpBack(3);
        });
    }
    // Shown to immune warriors as well, 2 s after landing.
    FloatText(cell, warrior, "SPIKE", 2, kBadText);
}

void SpikeCellObstacle::OnExitCell(CellOccupant&, CellHandler& cell) {
    // The exact comparison works because 1.0 is stored unrounded. Both scales change together, so
    // testing one is enough.
    if (ModelValue(cell, "spikeScale").toDouble() == 1.0) return;
    SetModel(cell, "spikeScale", 1.0);
    SetModel(cell, "amberScale", 1.0);
}
