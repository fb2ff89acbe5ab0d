/*
 * Simulates hazard throws on a board and reports the chains that go wrong. CheckArenaHazardChains
 * puts an arena's levels through CheckHazardChains, which writes the level's kinds into the cells
 * with ApplyLevelObstacles and then follows Throw from cell to cell along the routes. The cells
 * are shared state: each checked level overwrites them, and they keep the last one's kinds
 * afterwards.
 */
#include "obstacles/hazard_chains.h"

#include <QString>
#include <QStringList>
#include <set>

#include "match/board/cell_handler.h"
#include "match/board/level_board.h"
#include "menus/level_table.h"

namespace {

// Where a hazard at `at` sends a warrior on `route`: -1 when it holds it, past the end when it overshoots.
int Throw(const CellPath& route, int at) {
    const int castle = [&] {
        for (int i = 0; i < int(route.size()); ++i)
            if (route[size_t(i)]->type == CellType::TOLVANE) return i;
        return -1;
    }();
    // A throw back that would cross the castle stops on it: with the castle at 5, a boulder at 8
    // aims for 2 and lands on 5. A castle at or beyond the hazard changes nothing. The route's
    // first cell is the other limit, so spikes at 2 give 0, not -1, which would read as a hold.
    auto back = [&](int steps) {
        const int to = std::max(0, at - steps);
        return castle >= 0 && to < castle && castle < at ? castle : to;
    };
    switch (route[size_t(at)]->specialCellType) {
        // Left uncapped, so that the caller can tell an overshoot from the index.
        case SpecialCellType::SPRING: return at + 3;
        case SpecialCellType::SPIKE: return back(3);
        case SpecialCellType::CAUGHT: return back(6);
        default: return -1;
    }
}

// "Red_5 (spring 7)": a cell of a chain with its kind and obstacle index.
QString Link(const CellHandler* cell) {
    const char* kind = cell->specialCellType == SpecialCellType::SPRING   ? "spring"
                       : cell->specialCellType == SpecialCellType::SPIKE  ? "spikes"
                       : cell->specialCellType == SpecialCellType::CAUGHT ? "boulder"
                                                                          : "cell";
    return QString("%1 (%2 %3)").arg(cell->cellId, kind).arg(cell->obstacleCellIndex);
}

// Has to name the same kinds as the switch in Throw; a kind missing here would not be tried as the
// start of a chain.
bool IsThrowing(SpecialCellType kind) {
    return kind == SpecialCellType::SPRING || kind == SpecialCellType::SPIKE ||
           kind == SpecialCellType::CAUGHT;
}

}  // namespace

void ApplyLevelObstacles(const CheckedBoard& board, const LevelDetails& level) {
    for (CellHandler* cell : board.boardCells) {
        // Cells with index 0 are outside the level's numbering and keep the kind they have.
        if (cell->obstacleCellIndex == 0) continue;
        // Cleared first, because a board checked for an earlier level still holds that level's
        // kinds, and an index without an entry must end up with none. If an index is listed twice,
        // the first entry counts.
        cell->specialCellType = SpecialCellType::NA;
        for (const auto& entry : level.obstaclesData)
            if (entry.indexNumber == cell->obstacleCellIndex) {
                cell->specialCellType = entry.specialCell;
                break;
            }
    }
}

std::vector<BoardFault> CheckHazardChains(const CheckedBoard& board, const LevelDetails& level) {
    ApplyLevelObstacles(board, level);
    BoardFaults faults(QString("%1 level %2").arg(board.name, level.LevelName));
    // The set is shared by the three kinds of fault, so a cell is reported with the first one
    // found for it.
    std::set<QString> named;  // each faulty cell once, though many routes cross it
    for (const WarriorRoutes& warrior : board.warriors) {
        for (size_t r = 0; r < warrior.routes.size(); ++r) {
            const CellPath& route = warrior.routes[r];
            // Index 0 is the base: no chain starts there, though a throw may lead to it.
            for (int start = 1; start < int(route.size()); ++start) {
                if (!IsThrowing(route[size_t(start)]->specialCellType)) continue;
                // Holds the route indices of this chain alone. Each further step must add a new
                // one, so the walk ends after at most as many steps as the route has cells.
                std::set<int> seen{start};
                QStringList chain{Link(route[size_t(start)])};
                for (int at = start;;) {
                    const int next = Throw(route, at);
                    if (next < 0) break;
                    const QString where = route[size_t(at)]->cellId;
                    // On a route of 10 cells a spring at 8 gives 11. The fault goes to the
                    // throwing cell and not to the start, so several chains that lead into one
                    // spring report it once.
                    if (next >= int(route.size())) {
                        if (named.insert(where).second)
                            faults.Add(route[size_t(at)],
                                       QString("the spring %1 throws the warriors of %2 past "
                                               "the end of their route")
                                           .arg(route[size_t(at)]->obstacleCellIndex)
                                           .arg(board.seat(size_t(warrior.seat)).name));
                        break;
                    }
                    chain << Link(route[size_t(next)]);
                    // For example a spring at 1 throws to 4, and a boulder there throws back to 0
                    // if no castle lies between. A chain with another start may reach 0 without a
                    // fault.
                    if (start == 1 && next == 0) {
                        // A release lands on the route's first cell and earns a roll, so a warrior thrown
                        // from there into its base is released and thrown back for as long as the dice
                        // allow a release.
                        if (named.insert(route[1]->cellId).second)
                            faults.Add(route[1], "it throws a released warrior back into its base: " +
                                                     chain.join(" > "));
                        break;
                    }
                    // With no castle between, a spring at 5 leads to spikes at 8 and these lead
                    // back to 5, where the insert fails. The fault goes to the start, so a cell
                    // that merely leads into a loop is named as well.
                    if (!seen.insert(next).second) {
                        if (named.insert(route[size_t(start)]->cellId).second)
                            faults.Add(route[size_t(start)],
                                       "its hazard chain loops for ever: " + chain.join(" > "));
                        break;
                    }
                    at = next;
                }
            }
        }
    }
    return faults.list();
}

// Levels are checked one by one, each with its own set of named cells, so a cell can be listed
// again for another level.
std::vector<BoardFault> CheckArenaHazardChains(const CheckedBoard& board) {
    const Battlefield arena = FromName(kBattlefieldNames, board.name.toStdString(), Battlefield::NA);
    std::vector<BoardFault> all;
    for (const LevelDetails& level : LoadLevelTable(arena)) {
        if (level.isBonusLevel) continue;
        std::vector<BoardFault> found = CheckHazardChains(board, level);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}
