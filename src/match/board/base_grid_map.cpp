/*
 * Gives the builder's path operations their fallbacks, so a layout overrides just those it uses.
 * Operations with an optional result answer nullopt, and those that return a plain list throw.
 * WithoutBaseCells stands apart and filters a finished lane.
 */
#include "match/board/base_grid_map.h"

#include "match/board/cell_handler.h"

void BaseGridMap::CreateNaigationTree(CellHandler*) {}

std::optional<CellPath> BaseGridMap::GetPathToTarget(const BoardSeat&) {
    return std::nullopt;
}
std::optional<CellPath> BaseGridMap::GetPathToTarget(CellHandler*, CellHandler*) {
    return std::nullopt;
}
std::optional<CellPath> BaseGridMap::PathFromCenter(CellHandler*, bool) {
    return std::nullopt;
}
std::optional<CellPath> BaseGridMap::PathFromCenter(const BoardSeat&) {
    return std::nullopt;
}
// Throws because an empty list could be taken for a seat with no routes.
std::vector<CellPath> BaseGridMap::GetAllPossiblePaths(const BoardSeat&) {
    throw NotImplemented("GetAllPossiblePaths is not used on this layout");
}
CellPath BaseGridMap::GetPathFromCenterToTolvane(int, const BoardSeat&) {
    throw NotImplemented("GetPathFromCenterToTolvane is not used on this layout");
}

// Builds a new list in the same order and leaves the lane as it is. The cells must not be null.
CellPath WithoutBaseCells(const CellPath& lane) {
    CellPath path;
    for (CellHandler* cell : lane)
        if (cell->type != CellType::BASE) path.push_back(cell);
    return path;
}
