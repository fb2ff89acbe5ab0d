/*
 * Dresses cells with coins and booster pick-ups and empties them when a warrior lands there.
 * InitObstacle sets up the node or model, and InCell resets the cell's kind, hides the model and
 * updates the cell manager's tallies, which the turn snapshots copy. While Restoring() holds, a
 * booster is shown at once and InCell returns before taking anything, so putting warriors back on
 * their cells collects nothing a second time.
 */
#include "obstacles/pickups/pickup_kinds.h"

#include <QtMath>
#include <algorithm>

#include "core/event_manager.h"
#include "match/board/cells_manager.h"
#include "match/game_controller.h"
#include "obstacles/obstacle_support.h"
#include "warriors/warrior_sounds.h"

using namespace obstacles;

namespace {

// The kind is reset on the cell and on its node's "special" value together. A booster's delayed
// rise checks the cell's kind, so clearing it also stops a rise that is still waiting.
void Clear(CellHandler& cell) {
    cell.specialCellType = SpecialCellType::NA;
    engine::Node3D(cell.node()).Set("special", int(SpecialCellType::NA));
    SetModel(cell, "shown", false);
}

void Record(CellHandler& cell) {
    if (CellsManager* manager = cell.cellsManager())
        manager->collectedRewardIndexes.push_back(cell.obstacleCellIndex);
}

}  // namespace

void CoinObstacle::InitObstacle(CellHandler& cell) {
    engine::Node3D(cell.node()).Set("special", int(SpecialCellType::Coin));
}

void CoinObstacle::InCell(CellOccupant& occupant, CellHandler& cell) {
    const GameController* match = GameController::instance();
    // Returning before Clear leaves the coin on the cell, so it can still be taken later.
    if (!match || !match->canCollectCoin || Restoring()) return;
    Clear(cell);
    WarriorController& warrior = Warrior(occupant);
    if (CellsManager* manager = cell.cellsManager()) ++manager->totalCoinsCollected;
    EventManager::CoinObstacleCollectedEventCaller(
        1, warrior.warriorTransform ? warrior.warriorTransform.position() : warrior.self().position());
    Record(cell);
}

void BoosterPickup::InitObstacle(CellHandler& cell) {
    engine::Node3D model = Model(cell, "ObstacleModel");
    model.Set("kind", int(kind));
    CellHandler* at = &cell;
    if (Restoring()) {
        SetModel(cell, "shown", true);
        SetModel(cell, "lift", 1.0);
        Bob(cell);
        return;
    }
    SetModel(cell, "shown", false);
    SetModel(cell, "lift", 0.0);
    After(cell, riseDelay, [this, at] {
        // The cell may have been emptied or given another kind during the wait; the model then
        // stays hidden.
        if (at->specialCellType != kind) return;
        SetModel(*at, "shown", true);
        RotateCard(*at);
        warrior_sounds::Play(warrior_sounds::Channel::Game, kPickup);
        TweenModel(*at, "lift", 1, riseDuration).Ease(engine::Ease::InOutSine).OnComplete([this, at] {
            Bob(*at);
        });
    });
}

void BoosterPickup::Bob(CellHandler& cell) const {
    TweenModel(cell, "bob", bobDepth, bobDuration)
        .Ease(engine::Ease::InOutSine)
        .Loops(engine::kForever, engine::Loop::Yoyo);
}

void BoosterPickup::RotateCard(CellHandler& cell) {
    if (kind != SpecialCellType::Recard) return;
    const WarriorMatch* match = WarriorMatch::instance;
    if (!match) return;
    const QVector3D from = engine::Node3D(cell.node()).position(), to = match->cameraPosition();
    // The angle is taken from the x and z offsets alone, so the camera's height does not tilt the
    // card: offsets of 1 and 1 give 45 degrees, 0 and 5 give 0.
    SetModel(cell, "facing", double(qRadiansToDegrees(std::atan2(to.x() - from.x(), to.z() - from.z()))));
}

void BoosterPickup::InCell(CellOccupant& occupant, CellHandler& cell) {
    if (Restoring()) return;
    WarriorController& warrior = Warrior(occupant);
    warrior.player->DisplayInfo(
        icon, warrior.infoPosition ? warrior.infoPosition.position() : warrior.self().position(), QString(),
        {}, 0.75f);
    warrior_sounds::Play(warrior_sounds::Channel::Game, kPickup);
    engine::KillTweensOf(cell.node().Find("obstacleModel").get());
    Clear(cell);
    Record(cell);
    if (CellsManager* manager = cell.cellsManager()) {
        // These are set to 1 rather than counted up, so a second pick-up of the same kind changes
        // nothing.
        if (kind == SpecialCellType::Reroll) manager->rerollCollected = 1;
        if (kind == SpecialCellType::Recard) manager->recardCollected = 1;
        if (kind == SpecialCellType::Rewind) manager->rewindCollected = 1;
    }
}
