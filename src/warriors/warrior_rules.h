#pragma once
// Small pure helpers that the warrior's files share: route searches by cell id, cell kinds and the
// developer flags as a plain value (the defaults when no settings object has woken).
#include <QString>

#include "core/dev_flags.h"
#include "match/board/cell_handler.h"
#include "warriors/warrior_seat.h"

namespace warrior_rules {

const DevFlags& Dev();

inline bool SameCell(const CellHandler* a, const CellHandler* b) {
    return a && b && (a == b || a->cellId == b->cellId);
}
// The first index at or after `from` of a cell with the id of `cell`; -1 when there is none.
int IndexOf(const CellPath& path, const CellHandler* cell, int from = 0);
// The last index of a cell of that type; -1 when none.
int LastIndexOfType(const CellPath& path, CellType type);
int FirstIndexOfType(const CellPath& path, CellType type);
inline bool Is(const CellHandler* cell, CellType type) {
    return cell && cell->type == type;
}
inline bool Is(const CellHandler* cell, SpecialCellType type) {
    return cell && cell->specialCellType == type;
}
// A cell whose hazard moves a warrior on from where a back move left it (the spikes' jump, the spring's
// hop): in the warrior's own turn that hazard's move ends the turn's move, so the back move must not end it
// as well.
inline bool MovesOn(const CellHandler* cell) {
    return Is(cell, SpecialCellType::SPIKE) || Is(cell, SpecialCellType::SPRING);
}
// The route cell at an index, or none past either end.
inline CellHandler* CellAt(const CellPath& path, int index) {
    return index >= 0 && index < int(path.size()) ? path[size_t(index)] : nullptr;
}
// The cells [from, to) of a path, clipped to it.
CellPath Slice(const CellPath& path, int from, int to);
bool Contains(const std::vector<PowerType>& powers, PowerType power);
// Good special cells for the bots (spring, safe, power-up) and bad ones (spike, caught, prison).
bool IsGood(SpecialCellType type);
bool IsBad(SpecialCellType type);
// The text before the first "_" of a cell id: the userId of the seat that owns the cell.
QString OwnerId(const CellHandler* cell);

}  // namespace warrior_rules
