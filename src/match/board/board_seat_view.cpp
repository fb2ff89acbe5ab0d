/*
 * Init gathers the cells below the holder and picks the special ones out of them; the start, end
 * and castle accessors answer from those stored pointers. laneCells instead reads the children of
 * cellParent afresh on each call, so it follows later changes to the scene.
 */
#include "match/board/board_seat_view.h"

#include "match/board/cell_handler.h"

std::vector<CellHandler*> SeatCells(const engine::Node3D& cellHolder) {
    return cellHolder.node().GetAllInChildren<CellHandler>();
}

void NameSeatCells(const std::vector<CellHandler*>& cells, const QString& playerName) {
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->cellId = QString("%1_%2").arg(playerName).arg(i);
}

CellHandler* FirstOfType(const std::vector<CellHandler*>& cells, CellType type) {
    for (CellHandler* cell : cells)
        if (cell->type == type) return cell;
    return nullptr;
}

void BoardSeatView::Init(LayoutType builderLayout) {
    cells = SeatCells(cellHolder);
    NameSeatCells(cells, name);
    start = FirstOfType(cells, CellType::START);
    end = FirstOfType(cells, CellType::END);
    // A list filled beforehand is kept as it is, and a second Init does not add the BASE cells
    // twice.
    if (baseCells.empty())
        for (CellHandler* cell : cells)
            if (cell->type == CellType::BASE) baseCells.push_back(cell);
    // On a Dash layout END doubles as the castle, so endCell and tolvaneCell return the same cell
    // there.
    castle = builderLayout == LayoutType::Dash ? end : FirstOfType(cells, CellType::TOLVANE);
}

std::vector<CellHandler*> BoardSeatView::laneCells() const {
    std::vector<CellHandler*> lane;
    if (!cellParent) return lane;
    for (const engine::Node& child : cellParent.node().children())
        if (auto* cell = child.Get<CellHandler>()) lane.push_back(cell);
    return lane;
}

std::vector<BoardSeat*> BoardMatchView::GetOtherPlayers(const QString& playerId) const {
    std::vector<BoardSeat*> others;
    for (BoardSeat* seat : active)
        if (playerId.isEmpty() || seat->playerName() != playerId) others.push_back(seat);
    return others;
}
