// The close-up when the human is to pick a warrior: the rearmost and foremost warriors are framed together
// when they stand close enough, else only the pick markers are re-placed.
#include <algorithm>

#include "core/event_manager.h"
#include "match/board/base_grid_map.h"
#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/match_links.h"
#include "match/player_controller.h"
#include "warriors/warrior_controller.h"

namespace {

bool Contains(const CellPath& path, const CellHandler* cell) {
    return cell && std::ranges::any_of(path, [&](const CellHandler* c) { return c->cellId == cell->cellId; });
}

int IndexOf(const CellPath& path, const CellHandler* cell) {
    for (size_t i = 0; i < path.size(); ++i)
        if (cell && path[i]->cellId == cell->cellId) return int(i);
    return -1;
}

// A missing map, a null cell or a cell without a route gives an empty path, on which the searches
// above find nothing.
CellPath FromCenter(CellHandler* cell) {
    BaseGridMap* map = GameController::instance()->gridMap;
    return map && cell ? map->PathFromCenter(cell, true).value_or(CellPath()) : CellPath();
}

// The cells of the warrior's own path within n ahead and n − 1 behind it.
bool Near(const WarriorController& w, const CellHandler* other, int n) {
    // The range is clipped to the path: with n = 4 at index 10 it covers 7 to 13, and at index 1
    // it covers 0 to 4. Cells are compared by pointer here, unlike in the two searches above.
    const int at = w.warCurrentIndex, size = int(w.currentPath.size());
    for (int i = std::max(0, at - (n - 1)); i < std::min(size, at + n); ++i)
        if (w.currentPath[size_t(i)] == other) return true;
    return false;
}

bool BothAtStart(const WarriorController& a, const WarriorController& b) {
    return a.warCurrentIndex == 0 && b.warCurrentIndex == 0;
}

// In these modes CellsBtwWarriors does not subtract path indices but looks for one warrior's cell
// on the other's path.
bool RoutesDiffer(const GameController& match) {
    return match.layout == LayoutType::Collision2P ||
           (match.layout == LayoutType::Sprint && match.levelMode != LevelMode::TwoPlayer) ||
           match.battlefield == Battlefield::Devurod ||
           (match.layout == LayoutType::Circuit && match.levelMode == LevelMode::ThreePlayer);
}

bool IsType(const WarriorController& w, CellType type) {
    return w.currentCell && w.currentCell->type == type;
}

}  // namespace

bool PlayerController::CheckWarriorInProximityToBase(const WarriorController& warrior) const {
    if (GameController::instance()->layout != LayoutType::YLayout) return false;
    // The position is counted along the route between the centre and the seat's start cell. With a
    // minimum of 5, positions 0 to 3 pass; a warrior off that route has -1 and fails.
    const int at = IndexOf(FromCenter(startCell), warrior.currentCell);
    return at >= 0 && at < _minCellBtwWarrioForZoom - 1;
}

bool PlayerController::CellsBtwWarriors(const WarriorController& a, const WarriorController& b) const {
    const GameController& match = *GameController::instance();
    const int n = _minCellBtwWarrioForZoom;
    if (match.layout == LayoutType::YLayout) {
        const CellPath first = FromCenter(a.currentCell), second = FromCenter(b.currentCell);
        const int lengths = int(first.size()) + int(second.size());
        // Neither warrior stands on the other's route to the centre, so the gap runs through both
        // routes: lengths 3 and 4 give 5, which fits when n is 6 but not when it is 5.
        if (!Contains(first, b.currentCell) && !Contains(second, a.currentCell)) return lengths - 2 < n;
        // One warrior stands on the other's route, so the gap is the difference of the two
        // lengths.
        return std::abs(int(first.size()) - int(second.size())) < n;
    }
    if (RoutesDiffer(match)) {
        if (BothAtStart(a, b)) return true;
        // Both directions are tried, because a cell of one path may be absent from the other.
        return Near(a, b.currentCell, n) || Near(b, a.currentCell, n);
    }
    return std::abs(a.warCurrentIndex - b.warCurrentIndex) < n;
}

// Whether the two extreme warriors of the seat are framed together; the castle cases are never (the
// castle-proximity measure is not settled, and re-placing the markers serves the view).
bool PlayerController::CloseUpFits(const WarriorController& rear, const WarriorController& front) const {
    if (GameController::instance()->layout != LayoutType::YLayout) return CellsBtwWarriors(rear, front);
    const bool rearBase = IsType(rear, CellType::BASE), frontBase = IsType(front, CellType::BASE);
    const bool rearCastle = IsType(rear, CellType::TOLVANE), frontCastle = IsType(front, CellType::TOLVANE);
    // Equal kinds are settled first, so in the two base tests below the other warrior is known to
    // stand elsewhere. A base paired with a castle is also decided there, before the castle test.
    if ((rearBase && frontBase) || (rearCastle && frontCastle)) return true;
    if (rearBase) return CheckWarriorInProximityToBase(front);
    if (frontBase) return CheckWarriorInProximityToBase(rear);
    if (rearCastle || frontCastle) return false;
    return CellsBtwWarriors(rear, front);
}

void PlayerController::WarriorSelectionCameraView() {
    // A pair is needed below, both for the extremes and for the fallback to the first two entries.
    if (warriorControllers.size() < 2) {
        EventManager::SetIndicatorPositionEventCaller();
        return;
    }
    auto byIndex = [](const WarriorController* a, const WarriorController* b) {
        return a->warCurrentIndex < b->warCurrentIndex;
    };
    WarriorController* rear = *std::ranges::min_element(warriorControllers, byIndex);
    WarriorController* front = *std::ranges::max_element(warriorControllers, byIndex);
    // Both searches return the first of equal elements, so they meet on one warrior just when the
    // indices are all the same. The first two warriors then stand in, which keeps the framed pair
    // distinct.
    if (rear == front) rear = warriorControllers[0], front = warriorControllers[1];
    // Without a playerUI there is nothing to run the close-up, so the markers are re-placed even
    // when the pair would fit.
    if (CloseUpFits(*rear, *front) && playerUI)
        playerUI->CloseUp(rear, front);
    else
        EventManager::SetIndicatorPositionEventCaller();
}
