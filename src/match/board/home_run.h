#pragma once
// A seat's home run on one of its routes: the cells whose arrows point a warrior home.
#include "match/board/base_grid_map.h"

// The home cells before the seat's END cell and the END cell itself. A board without home cells there
// has the last stretch of the route into the END cell instead. Empty when the route misses the END cell.
CellPath HomeRun(const CellPath& route, const CellHandler* end);

// Whether a forward move from a cell goes into the home run from before it. A route may pass the cells
// of its last stretch on its way out as well; the move is found on the route by its cells in order.
bool EntersHomeRun(const CellPath& move, const CellHandler* from, const CellPath& route,
                   const CellHandler* end);
