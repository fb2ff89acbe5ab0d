#include "match/board/board_seat.h"
#include "match/board/layout_builders.h"

ENGINE_BEHAVIOUR(DashMapBuilder);

void DashMapBuilder::CreateNaigationTree(CellHandler*) {
    throw NotImplemented("Dash has no navigation tree");
}
std::optional<CellPath> DashMapBuilder::GetPathToTarget(const BoardSeat& seat) {
    return WithoutBaseCells(seat.laneCells());
}
std::optional<CellPath> DashMapBuilder::GetPathToTarget(CellHandler*, CellHandler*) {
    throw NotImplemented("Dash has no paths between cells");
}
std::optional<CellPath> DashMapBuilder::PathFromCenter(CellHandler*, bool) {
    throw NotImplemented("Dash has no centre");
}
std::optional<CellPath> DashMapBuilder::PathFromCenter(const BoardSeat&) {
    throw NotImplemented("Dash has no centre");
}
