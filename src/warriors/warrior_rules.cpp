/*
 * Answers questions about routes, cells and power lists without changing them. The route searches
 * return an index or -1 and compare through SameCell or Is, which reject null, so a null entry in
 * a path is passed over. Dev supplies the developer flags in the same read-only way.
 */
#include "warriors/warrior_rules.h"

#include <algorithm>

#include "core/dev_settings.h"

namespace warrior_rules {

// The settings object is looked up on each call, so the defaults give way as soon as one exists.
const DevFlags& Dev() {
    static const DevFlags defaults;
    if (const DevSettings* settings = DevSettings::instance()) return *settings;
    return defaults;
}

int IndexOf(const CellPath& path, const CellHandler* cell, int from) {
    for (int i = std::max(from, 0); i < int(path.size()); ++i)
        if (SameCell(path[size_t(i)], cell)) return i;
    return -1;
}

int FirstIndexOfType(const CellPath& path, CellType type) {
    for (int i = 0; i < int(path.size()); ++i)
        if (Is(path[size_t(i)], type)) return i;
    return -1;
}

int LastIndexOfType(const CellPath& path, CellType type) {
    for (int i = int(path.size()) - 1; i >= 0; --i)
        if (Is(path[size_t(i)], type)) return i;
    return -1;
}

CellPath Slice(const CellPath& path, int from, int to) {
    from = std::clamp(from, 0, int(path.size()));
    // Clamping to no lower than from prevents a reversed range: on five cells, (3, 9) yields cells
    // 3 and 4, and (4, 2) yields none.
    to = std::clamp(to, from, int(path.size()));
    return CellPath(path.begin() + from, path.begin() + to);
}

bool Contains(const std::vector<PowerType>& powers, PowerType power) {
    return std::ranges::find(powers, power) != powers.end();
}

bool IsGood(SpecialCellType type) {
    return type == SpecialCellType::SPRING || type == SpecialCellType::SAFECELL ||
           type == SpecialCellType::POWERUP;
}

bool IsBad(SpecialCellType type) {
    return type == SpecialCellType::SPIKE || type == SpecialCellType::CAUGHT ||
           type == SpecialCellType::IMPRISION;
}

QString OwnerId(const CellHandler* cell) {
    if (!cell) return {};
    const qsizetype cut = cell->cellId.indexOf('_');
    return cut < 0 ? cell->cellId : cell->cellId.left(cut);
}

}  // namespace warrior_rules
