/*
 * Hands out the seat's lane, passed through WithoutBaseCells, as the whole route. The tree and
 * cell-to-cell queries throw instead of returning an empty path, so a caller that asks a treeless
 * layout for them can't take the answer for a route.
 */
#include "match/board/board_seat.h"
#include "match/board/layout_builders.h"

ENGINE_BEHAVIOUR(DashMapBuilder);

void TreelessMap::CreateNaigationTree(CellHandler*) {
    throw NotImplemented("this layout has no navigation tree");
}
std::optional<CellPath> TreelessMap::GetPathToTarget(CellHandler*, CellHandler*) {
    throw NotImplemented("this layout has no paths between cells");
}
std::optional<CellPath> TreelessMap::PathFromCenter(CellHandler*, bool) {
    throw NotImplemented("this layout has no path from the centre");
}
std::optional<CellPath> TreelessMap::PathFromCenter(const BoardSeat&) {
    throw NotImplemented("this layout has no path from the centre");
}

std::optional<CellPath> DashMapBuilder::GetPathToTarget(const BoardSeat& seat) {
    return WithoutBaseCells(seat.laneCells());
}
