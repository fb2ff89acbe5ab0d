/*
 * Builds one object of each obstacle kind and lends them to the cells as plain pointers. A kind is
 * shared by many cells, so its methods are handed the cell they act on. The match reaches the same
 * objects to release a warrior or press a spring ahead of a landing.
 */
#include "obstacles/obstacle_kinds.h"

#include "match/board/cell_handler.h"
#include "obstacles/hazards/hazard_kinds.h"
#include "obstacles/obstacle_support.h"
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
    // The list only borrows from owned, so an entry removed there would leave dangling pointers in
    // the cells.
    for (auto& kind : owned) list.push_back(kind.get());
}

// Defined here, where CellObstacles is a complete type, as unique_ptr needs to delete it.
ObstacleKinds::~ObstacleKinds() = default;

ObstacleKinds& ObstacleKinds::Shared() {
    static ObstacleKinds kinds;
    return kinds;
}

void ObstacleKinds::Install(const std::vector<CellHandler*>& cells) const {
    // Null cells are skipped, and assigning the list replaces what a cell held.
    for (CellHandler* cell : cells)
        if (cell) cell->obstacles = list;
}

void ObstacleKinds::Release(WarriorController& warrior, CellHandler& cell) {
    // A cell with no applicable kind is left alone.
    if (CellObstacles* kind = cell.ApplicableObstacle()) kind->OnExitCell(warrior, cell);
}

// Half down as the warrior flies in, flat as it lands; the landing's own bounce lets it go, and it comes up
// of itself should nothing land.
void ObstacleKinds::PressSpring(CellHandler& cell) {
    constexpr float kHalf = 0.5f, kFlat = 1, kPress = 0.25f, kLetGo = 2.2f, kRise = 0.2f, kHalfway = 0.55f;
    // The press runs from 0.5 to 0.75 s, then 1.0 to 1.25 s, and the rise from 2.2 to 2.4 s.
    CellHandler* at = &cell;
    obstacles::After(cell, kHalf, [at] { obstacles::TweenModel(*at, "springPress", kHalfway, kPress); });
    obstacles::After(cell, kFlat, [at] { obstacles::TweenModel(*at, "springPress", 1, kPress); });
    obstacles::After(cell, kLetGo, [at] { obstacles::TweenModel(*at, "springPress", 0, kRise); });
}
