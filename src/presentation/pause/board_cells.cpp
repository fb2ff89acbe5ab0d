/*
 * Flattens a board's cells into a list of plain maps, so that a drawing needs none of the board's
 * own types.
 */
#include "presentation/pause/board_cells.h"

#include <QVariantMap>

#include "match/board/board_description.h"

QVariantList BoardCells(const QString& arena) {
    QVariantList cells;
    try {
        // Nothing is added before the board has loaded, so a `BoardError` thrown here leaves the
        // list empty, not half filled.
        const BoardLayoutData board = LoadBoard(arena);
        for (size_t seat = 0; seat < board.seatCells.size(); ++seat)
            for (const CellPlan& cell : board.seatCells[seat])
                cells.push_back(QVariantMap{{"x", cell.position.x()},
                                            {"z", cell.position.z()},
                                            {"seat", int(seat)},
                                            {"lane", cell.lane},
                                            {"kind", int(cell.type)}});
    } catch (const BoardError&) {
        // A board that cannot be read is drawn empty; the shipped boards are checked elsewhere.
    }
    return cells;
}
