#include "obstacles/obstacle_kinds.h"

#include "match/board/cell_handler.h"
#include "obstacles/hazards/hazard_kinds.h"
#include "obstacles/pickups/pickup_kinds.h"
#include "warriors/warrior_controller.h"

ObstacleKinds::ObstacleKinds() {
    owned.push_back(std::make_unique<ImprisonCellObstacle>());
    owned.push_back(std::make_unique<SpringCellObstacle>());
    owned.push_back(std::make_unique<SpikeCellObstacle>());
    owned.push_back(std::make_unique<CaughtCellObstacle>());
    owned.push_back(std::make_unique<PowerUpCellObstacle>());
    owned.push_back(std::make_unique<CoinObstacle>());
    owned.push_back(std::make_unique<BoosterPickup>(SpecialCellType::Reroll, "RE-ROLL"));
    owned.push_back(std::make_unique<BoosterPickup>(SpecialCellType::Recard, "WILD CARD"));
    owned.push_back(std::make_unique<BoosterPickup>(SpecialCellType::Rewind, "REWIND"));
    for (auto& kind : owned) list.push_back(kind.get());
}

ObstacleKinds::~ObstacleKinds() = default;

ObstacleKinds& ObstacleKinds::Shared() {
    static ObstacleKinds kinds;
    return kinds;
}

void ObstacleKinds::Install(const std::vector<CellHandler*>& cells) const {
    for (CellHandler* cell : cells)
        if (cell) cell->obstacles = list;
}

void ObstacleKinds::Release(WarriorController& warrior, CellHandler& cell) {
    if (CellObstacles* kind = cell.ApplicableObstacle()) kind->OnExitCell(warrior, cell);
}
