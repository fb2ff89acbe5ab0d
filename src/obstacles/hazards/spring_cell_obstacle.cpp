// The spring cell and the card offer's cell.
#include "obstacles/hazards/hazard_kinds.h"
#include "obstacles/obstacle_support.h"

using namespace obstacles;

void SpringCellObstacle::InitObstacle(CellHandler& cell) {
    Model(cell, "ObstacleModel").Set("kind", int(SpecialCellType::SPRING));
    SetModel(cell, "springPress", 0.0);
    cell.springInitXScale = 1;
}

void SpringCellObstacle::InCell(CellOccupant& occupant, CellHandler& cell) {
    if (Restoring()) return;
    WarriorController& warrior = Warrior(occupant);
    // There is no immunity test here: the spring throws an immune warrior too.
    warrior.isSprung = true;
    CellHandler* at = &cell;
    TweenModel(cell, "springPress", 1, 0.1f);
    // The press takes 0.1 s and the release starts at 0.2 s, so the spring is up again at 0.3 s.
    After(cell, SpringResetDelay + 0.1f, [at] { TweenModel(*at, "springPress", 0, 0.1f); });
    if (!warrior.isHitByArrow) ZoomOn(cell, warrior, CamZoomInDelay);
    PlaySound(kSpring);
    // Started at once, without the delay that the spikes and the boulder put before their throw.
    warrior.MoveWarrior(3, false, true);
    FloatText(cell, warrior, "SPRING", 2, kGoodText);
}

void PowerUpCellObstacle::InitObstacle(CellHandler& cell) {
    Model(cell, "ObstacleModel").Set("kind", int(SpecialCellType::POWERUP));
}
