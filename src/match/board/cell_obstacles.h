#pragma once
// An obstacle kind: shared by every cell of its kind, it keeps its per-cell state on the cell. The cell
// hands a warrior's arrival and departure to the first kind of its list that serves its current special type.
#include "match/board/match_types.h"

class CellHandler;
class CellOccupant;

class CellObstacles {
public:
    virtual ~CellObstacles() = default;
    virtual SpecialCellType specialCellType() const = 0;
    // True when the kind ends a move that lands on its cell itself.
    virtual bool isReturn() const = 0;
    virtual void InitObstacle(CellHandler& cell) = 0;
    virtual void InCell(CellOccupant& warrior, CellHandler& cell) = 0;
    virtual void OnExitCell(CellOccupant& warrior, CellHandler& cell) = 0;
    // Every frame on a cell that offers it: the re-card pick-up turns its card to the camera.
    virtual void RotateCard(CellHandler&) {}
};
