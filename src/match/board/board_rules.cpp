/*
 * Checks a laid-out board against a set of rules and collects what breaks them as faults.
 * RunBoardRules hands the same CheckedBoard and BoardFaults to one Check function after another,
 * and each adds its findings. Some rules look at the cells themselves, such as their types,
 * indexes and spacing; others follow the warriors' candidate routes, the direction lists at a fork
 * or the tree of the Y layout. The builder layout, the match mode and the battlefield decide which
 * limits apply. CheckForks also calls TakeTurnJunctions for each seat and ends with seat 0.
 */
#include "match/board/board_rules.h"

#include <QSet>
#include <algorithm>
#include <set>

#include "match/board/cell_handler.h"
#include "match/board/layout_builders.h"
#include "match/board/level_board.h"

namespace {

constexpr float kNeighbourReach = GridMapController::_cellMinimumDistance;
constexpr float kLongestHop = 1.0f;                     // a hop longer than this jumps over the board
constexpr float kCellClearance = 0.45f;                 // closer cells overlap
constexpr int kShortestRoute = 24, kLongestRoute = 42;  // the bots' thresholds suit routes of about 30 cells

QString Id(const CellHandler* cell) {
    return cell ? cell->cellId : QString("(none)");
}

float Distance(const CellHandler* a, const CellHandler* b) {
    return a->GetCellPosition().distanceToPoint(b->GetCellPosition());
}

bool IsBranchType(CellType type) {
    return type == CellType::CENTER || type == CellType::TOLVANECENTER;
}

// Reads the builder's layout, not the selected one, so a SprintDevurod board is held to the Sprint
// rules.
LayoutType BuilderLayout(const CheckedBoard& board) {
    return board.board->data().builderLayout;
}

// Every cell of the scene's seats, in seat and scene order.
std::vector<CellHandler*> SceneCells(const CheckedBoard& board) {
    std::vector<CellHandler*> cells;
    for (size_t s = 0; s < board.board->seats().size(); ++s) {
        const auto& holder = board.board->holderCells(int(s));
        cells.insert(cells.end(), holder.begin(), holder.end());
    }
    return cells;
}

// Keeps the first occurrence of each cell in the original order. A std::set of pointers would sort
// by address, and the order of the faults could then change from run to run.
std::vector<CellHandler*> Distinct(const CellPath& cells) {
    std::vector<CellHandler*> distinct;
    for (CellHandler* cell : cells)
        if (std::ranges::find(distinct, cell) == distinct.end()) distinct.push_back(cell);
    return distinct;
}

// Gives -1 when the cell does not occur from that position on; callers test for this before using
// the result as an index.
int FirstIndex(const CellPath& path, const CellHandler* cell, size_t from = 0) {
    for (size_t i = from; i < path.size(); ++i)
        if (path[i] == cell) return int(i);
    return -1;
}

int FirstOfTypeFrom(const CellPath& path, CellType type, size_t from) {
    for (size_t i = from; i < path.size(); ++i)
        if (path[i]->type == type) return int(i);
    return -1;
}

void CheckRoute(const CheckedBoard& board, const WarriorRoutes& w, size_t k, BoardFaults& faults) {
    const CellPath& route = w.routes[k];
    const BoardSeatView& seat = board.seat(size_t(w.seat));
    QString which = QString("route %1 of %2's warrior %3").arg(k).arg(seat.name).arg(w.warrior);
    // The size is tested first, so front() is not called on an empty route. A route that fails
    // here gets this one fault and no further checks, since those take a base cell at position 0
    // for granted.
    if (route.size() < 2 || route.front()->type != CellType::BASE) {
        faults.Add(route.empty() ? nullptr : route.front(), which + " does not start at a base cell");
        return;
    }
    std::vector<const BoardSeatView*> targets;
    // static_cast does not test the type, so this relies on the match's seats being BoardSeatView
    // objects.
    for (BoardSeat* other : board.match.GetOtherPlayers(seat.name))
        targets.push_back(static_cast<BoardSeatView*>(other));
    // On the Y layout route k answers for one opponent: with two of them, route 0 must hold the
    // first one's castle and route 1 the second one's. On the other layouts every route must pass
    // the castles of all opponents.
    if (BuilderLayout(board) == LayoutType::YLayout && k < targets.size()) targets = {targets[k]};
    for (const BoardSeatView* target : targets)
        if (FirstIndex(route, target->castle) < 0)
            faults.Add(target->castle, which + " misses " + target->name + "'s castle");
    // The Y layout is left out because it has a CENTER cell of its own, which CheckTree asks for.
    bool fordFree = BuilderLayout(board) != LayoutType::YLayout && !board.forked;
    for (size_t i = 0; i < route.size(); ++i) {
        CellHandler* cell = route[i];
        if (std::ranges::find(board.boardCells, cell) == board.boardCells.end())
            faults.Add(cell, which + " runs over a cell of no seat that plays");
        if (fordFree && IsBranchType(cell->type))
            faults.Add(cell, which + " holds a fork cell on a board without forks");
        // The hop from the base cell to the second cell may have any length, so distances count
        // from the third cell on. The two tests above still cover the first two cells.
        if (i < 2) continue;
        // A route may come back to a cell later, but not stay on it for two steps. The distance
        // would be 0 in that case, so the test for far hops would not notice it.
        if (route[i - 1] == cell)
            faults.Add(cell, which + " stands on this cell twice in a row");
        else if (Distance(route[i - 1], cell) >= kLongestHop)
            faults.Add(cell, which + " hops here from the far cell " + Id(route[i - 1]));
    }
    CellHandler* last = route.back();
    // On the Y and Circuit layouts the route must finish on the seat's own END cell; on the others
    // a cell of type END is enough.
    bool ownEnd = BuilderLayout(board) == LayoutType::YLayout || BuilderLayout(board) == LayoutType::Circuit;
    if (ownEnd ? last != seat.end : last->type != CellType::END)
        faults.Add(last, which + " does not finish on an END cell of its seat");
    // Both limits are included, so routes of 24 and of 42 cells pass.
    if (int(route.size()) < kShortestRoute || int(route.size()) > kLongestRoute)
        faults.Add(which + QString(" is %1 cells long, not about 30").arg(route.size()));
}

// Which branch each half of a direction list takes, by the list's name.
struct ListSides {
    const char* name;
    DirectionalCell out, back;
};
// A return list goes out by one branch and comes back by the other. The order of the entries
// matters, because DirectionLists pairs them by position with the lists from GetAllPossiblePaths.
constexpr ListSides kSides[] = {{"leftDirectionPath", DirectionalCell::LEFT, DirectionalCell::LEFT},
                                {"rightDirectionPath", DirectionalCell::RIGHT, DirectionalCell::RIGHT},
                                {"leftDirectionReturnPath", DirectionalCell::LEFT, DirectionalCell::RIGHT},
                                {"rightDirectionReturnPath", DirectionalCell::RIGHT, DirectionalCell::LEFT}};

// START, ..., CENTER, branch, TOLVANECENTER, castle, TOLVANECENTER, branch, CENTER, ..., END; only the branch
// cells are marked.
void CheckDirectionList(const CellPath& list, const ListSides& sides, const QString& which,
                        BoardFaults& faults) {
    if (list.size() < 8) {
        faults.Add(which + " is missing or too short");
        return;
    }
    if (list.front()->type != CellType::START) faults.Add(list.front(), which + " does not begin at START");
    if (list.back()->type != CellType::END) faults.Add(list.back(), which + " does not end at END");
    // Finds the landmarks in order, each search starting from the one before. In START, x, CENTER,
    // a, b, TOLVANECENTER, TOLVANE, TOLVANECENTER, c, d, CENTER, END they are c1 = 2, t1 = 5 and
    // c2 = 10.
    int c1 = FirstOfTypeFrom(list, CellType::CENTER, 0);
    // A missing centre is passed on as -1 and not cast to size_t, where it would become a huge
    // start position.
    int t1 = c1 < 0 ? -1 : FirstOfTypeFrom(list, CellType::TOLVANECENTER, size_t(c1));
    // The castle must be a single cell, entered and left through a castle centre. Testing t1 + 2
    // against the size first keeps both lookups inside the list.
    bool spur = t1 >= 0 && size_t(t1) + 2 < list.size() && list[size_t(t1) + 1]->type == CellType::TOLVANE &&
                list[size_t(t1) + 2]->type == CellType::TOLVANECENTER;
    // Starting three past t1 steps over the castle and the second castle centre.
    int c2 = spur ? FirstOfTypeFrom(list, CellType::CENTER, size_t(t1) + 3) : -1;
    if (c1 < 0 || !spur || c2 < 0) {
        faults.Add(which +
                   " does not run centre, branch, castle centre, castle, castle centre, branch, centre");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        // With c1 = 2, t1 = 5 and c2 = 10, the way out is positions 3 and 4 and the way back 8 and
        // 9.
        bool outward = int(i) > c1 && int(i)<t1, homeward = int(i)> t1 + 2 && int(i) < c2;
        // Off the branches the wanted mark is NA, so one comparison finds both a wrong branch and
        // a mark where none belongs.
        DirectionalCell want = outward ? sides.out : homeward ? sides.back : DirectionalCell::NA;
        if (list[i]->directionalCell != want)
            faults.Add(list[i],
                       which + (want == DirectionalCell::NA ? " marks a cell off the branches"
                                                            : " runs over a cell of the wrong branch"));
    }
    // A result of 1 means that two landmarks touch with no branch cell between them. For t1 = 5
    // and c2 = 10 the way back gives 10 - 5 - 2 = 3, which stands for two cells.
    if (t1 - c1 < 2 || c2 - t1 - 2 < 2) faults.Add(which + " has an empty branch");
}

std::vector<std::pair<const ListSides*, CellPath>> DirectionLists(const CheckedBoard& board,
                                                                  const BoardSeatView& seat) {
    BaseGridMap& map = *board.board->gridMap();
    std::vector<CellPath> lists = map.GetAllPossiblePaths(seat);
    std::vector<std::pair<const ListSides*, CellPath>> named;
    // Stops at the shorter of the two, so lists beyond the named ones are ignored.
    for (size_t i = 0; i < lists.size() && i < std::size(kSides); ++i)
        named.emplace_back(&kSides[i], lists[i]);
    return named;
}

// The cells a booster draw excludes: positions p - 2 to p + 2 of every candidate route holding the cell.
std::set<CellHandler*> Excluded(const std::vector<CellPath>& routes, CellHandler* drawn) {
    // Starts with the drawn cell itself, so it is excluded even when no route holds it.
    std::set<CellHandler*> excluded{drawn};
    for (const CellPath& route : routes) {
        int p = FirstIndex(route, drawn);
        if (p < 0) continue;
        // The window is cut off at the ends of the route: a cell at p = 1 excludes positions 0 to
        // 3, if the route is that long.
        for (int i = std::max(0, p - 2); i <= std::min(int(route.size()) - 1, p + 2); ++i)
            excluded.insert(route[size_t(i)]);
    }
    return excluded;
}

std::vector<CellHandler*> Without(const std::vector<CellHandler*>& cells,
                                  const std::set<CellHandler*>& excluded) {
    std::vector<CellHandler*> left;
    for (CellHandler* cell : cells)
        if (!excluded.contains(cell)) left.push_back(cell);
    return left;
}

}  // namespace

void CheckSeats(const CheckedBoard& board, BoardFaults& faults) {
    const BoardLayoutData& data = board.board->data();
    bool devurod = board.match.field == Battlefield::Devurod;
    // Devurod takes two seats whatever its mode says; elsewhere the mode sets the number.
    size_t wanted = devurod ? 2 : size_t(SeatCount(data.mode));
    if (board.seats.size() != wanted)
        faults.Add(QString("%1 seats play, not %2").arg(board.seats.size()).arg(wanted));
    if (board.sceneSeats.empty() || board.sceneSeats.front() != 0)
        faults.Add("the human's seat is not the first");
    QSet<QString> names;
    for (const auto& seat : board.seats) {
        if (seat->name.contains('_') || names.contains(seat->name))
            faults.Add("seat name " + seat->name + " is not usable");
        names.insert(seat->name);
        size_t bases = seat->baseCells.size();
        bool thar = board.match.field == Battlefield::Thar;
        // Two or three base cells are allowed in general, but Thar needs exactly three.
        if (bases < 2 || bases > 3 || (thar && bases != 3))
            faults.Add(seat->name + QString(" has %1 base cells").arg(bases));
        for (CellHandler* base : seat->baseCells)
            if (base->type != CellType::BASE)
                faults.Add(base, "is a base place of " + seat->name + " but no BASE cell");
        if (!seat->start || !seat->end) faults.Add(seat->name + " lacks a START or END cell");
    }
    bool shared = BuilderLayout(board) == LayoutType::Sprint || BuilderLayout(board) == LayoutType::Dash;
    // The flag must agree with the layout in both directions, so a shared arm is a fault outside
    // Sprint and Dash just as a missing one is a fault on them.
    if (data.description.sharedHolder != shared)
        faults.Add(shared ? "the seats of this layout must share one arm"
                          : "only Sprint and Dash seats share an arm");
    QSet<QString> ids;
    // The cells are made distinct first, since one listed twice would otherwise be reported for
    // sharing its id with itself.
    for (CellHandler* cell : Distinct(board.boardCells)) {
        if (ids.contains(cell->cellId)) faults.Add(cell, "shares its id with another cell");
        ids.insert(cell->cellId);
    }
}

void CheckCastles(const CheckedBoard& board, BoardFaults& faults) {
    bool dash = BuilderLayout(board) == LayoutType::Dash;
    for (const auto& seat : board.seats) {
        CellHandler* castle = seat->castle;
        if (!castle) {
            faults.Add(seat->name + " has no castle cell");
            continue;
        }
        // On Dash the seat's END cell serves as its castle, so it is asked for neither the TOLVANE
        // type nor, below, the safe kind.
        if (dash ? castle != seat->end : castle->type != CellType::TOLVANE)
            faults.Add(castle, seat->name + "'s castle is not a " + (dash ? "END" : "TOLVANE") + " cell");
        if (!dash && castle->specialCellType != SpecialCellType::SAFECELL)
            faults.Add(castle, "is a castle but not safe");
        if (castle->obstacleCellIndex != 0) faults.Add(castle, "is a castle with an obstacle index");
    }
}

void CheckObstacleIndexes(const CheckedBoard& board, BoardFaults& faults) {
    std::set<int> seen;
    // Goes through the cells of all scene seats, not just boardCells, so an index must be unique
    // over the whole scene. 0 means no index and may repeat.
    for (CellHandler* cell : SceneCells(board)) {
        int index = cell->obstacleCellIndex;
        if (index < 0 || index > 101)
            faults.Add(cell, QString("has the obstacle index %1, outside 0 to 101").arg(index));
        else if (index != 0 && !seen.insert(index).second)
            faults.Add(cell, QString("repeats the obstacle index %1").arg(index));
    }
}

void CheckRoutes(const CheckedBoard& board, BoardFaults& faults) {
    for (const WarriorRoutes& w : board.warriors)
        for (size_t k = 0; k < w.routes.size(); ++k) CheckRoute(board, w, k, faults);
}

void CheckForks(const CheckedBoard& board, BoardFaults& faults) {
    if (!board.forked) return;
    for (const WarriorRoutes& w : board.warriors) {
        QString whose = QString("%1's warrior %2").arg(board.seat(size_t(w.seat)).name).arg(w.warrior);
        if (w.routes.size() != 4) faults.Add(whose + " does not have four candidate routes");
        for (size_t k = 1; k < w.routes.size(); ++k) {
            const CellPath &first = w.routes[0], &other = w.routes[k];
            // The loop below reads both routes at the same index and would run past the shorter
            // one, so routes of different length are reported and left.
            if (other.size() != first.size()) {
                faults.Add(whose + QString("'s candidate routes 0 and %1 differ in length").arg(k));
                continue;
            }
            // The candidates may differ only at positions where both hold a cell marked as a
            // branch. One unmarked cell of the two is enough for a fault.
            for (size_t i = 0; i < first.size(); ++i)
                if (first[i] != other[i] && (first[i]->directionalCell == DirectionalCell::NA ||
                                             other[i]->directionalCell == DirectionalCell::NA))
                    faults.Add(other[i],
                               whose + QString("'s candidate routes 0 and %1 part off a branch").arg(k));
        }
    }
    for (size_t s = 0; s < board.seats.size(); ++s) {
        // Called before the lists of the same seat are fetched; keep that order.
        TakeTurnJunctions(board, s);
        for (const auto& [sides, list] : DirectionLists(board, board.seat(s)))
            CheckDirectionList(list, *sides, board.seat(s).name + "'s " + sides->name, faults);
    }
    // Ends on seat 0, so the rules that follow do not depend on which seat was checked last.
    TakeTurnJunctions(board, 0);
}

void CheckSpacing(const CheckedBoard& board, BoardFaults& faults) {
    // Takes each pair once, since j starts after i, and puts the fault on the cell that comes
    // later in scene order.
    std::vector<CellHandler*> cells = SceneCells(board);
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j)
            if (Distance(cells[i], cells[j]) < kCellClearance)
                faults.Add(cells[j], "overlaps " + Id(cells[i]));
}

// YLayout: the tree grows by distance, so route neighbours must be within reach and nothing else may be.
void CheckTree(const CheckedBoard& board, BoardFaults& faults) {
    if (BuilderLayout(board) != LayoutType::YLayout) return;
    std::set<std::pair<CellHandler*, CellHandler*>> next;
    for (const WarriorRoutes& w : board.warriors)
        for (const CellPath& route : w.routes)
            for (size_t i = 2; i < route.size(); ++i) {
                // Stored both ways round, so the lookup below need not know which cell comes first
                // on the route. The hop from the base is left out, as in CheckRoute.
                next.insert({route[i - 1], route[i]});
                next.insert({route[i], route[i - 1]});
            }
    std::vector<CellHandler*> cells = Distinct(board.boardCells);
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j) {
            CellHandler *a = cells[i], *b = cells[j];
            bool bases = a->type == CellType::BASE, baseB = b->type == CellType::BASE;
            if (bases && baseB) continue;  // a fort's places lie off the tree together
            bool close = Distance(a, b) < kNeighbourReach;
            // A base cell never counts as a neighbour, so one within reach of a cell that is no
            // base is a fault even if a route joins them.
            bool neighbours = next.contains({a, b}) && !bases && !baseB;
            if (close && !neighbours)
                faults.Add(b, "is within reach of " + Id(a) + " but not next to it on a route");
            // The hop to or from a castle may be longer than the reach. A castle is still held to
            // the test above and may not lie close to a cell that is not its neighbour.
            if (neighbours && !close && !(a->type == CellType::TOLVANE || b->type == CellType::TOLVANE))
                faults.Add(b, "is out of reach of " + Id(a) + ", its neighbour on a route");
        }
    BaseGridMap& map = *board.board->gridMap();
    std::set<CellHandler*> armCells;
    std::optional<size_t> armLength;
    for (const auto& seat : board.seats) {
        // No path gives an empty arm, whose length 0 then shows up as a difference from the other
        // seats.
        CellPath arm = map.PathFromCenter(seat->start, false).value_or(CellPath{});
        if (armLength && arm.size() != *armLength)
            faults.Add(seat->start, seat->name + "'s arm differs in length");
        // Each arm is compared with the one before it, not with the first: lengths 9, 10, 9 report
        // the second and the third seat.
        armLength = arm.size();
        // The set is kept across the seats, so a cell found in an earlier arm is reported here.
        for (CellHandler* cell : arm)
            if (!armCells.insert(cell).second) faults.Add(cell, "lies on two arms");
    }
    CellHandler* center = FirstOfType(board.boardCells, CellType::CENTER);
    // A missing centre ends in the same fault, with no cell to point at; testing it first also
    // keeps seat(0) from being read when there are no seats.
    if (!center || board.seats.empty() ||
        std::ranges::find(board.seat(0).cells, center) == board.seat(0).cells.end())
        faults.Add(center, "the centre does not belong to the first seat");
}

// Two-player Circuit routes take their home cells from lane child 10 on; earlier ones would be skipped.
void CheckCircuitHome(const CheckedBoard& board, BoardFaults& faults) {
    if (BuilderLayout(board) != LayoutType::Circuit || board.match.mode != LevelMode::TwoPlayer) return;
    for (const auto& seat : board.seats) {
        std::vector<CellHandler*> lane = seat->laneCells();
        bool homeFromTen = false;
        for (size_t i = 0; i < lane.size(); ++i)
            if (lane[i]->type == CellType::HOME_SAFE) {
                // Positions count from 0 within the lane: a home cell at 9 is a fault and one at
                // 10 is not. A single one from 10 on is enough for the seat.
                if (i < 10) faults.Add(lane[i], "is a home cell before lane child 10, which the route skips");
                homeFromTen |= i >= 10;
            }
        if (!homeFromTen) faults.Add(seat->name + " has no home cells from lane child 10 on");
    }
}

// A bonus level draws three booster cells, each excluding its neighbours on the first warrior's routes.
void CheckBonusDraws(const CheckedBoard& board, BoardFaults& faults) {
    std::vector<CellHandler*> candidates;
    for (CellHandler* cell : Distinct(board.boardCells))
        if (cell->obstacleCellIndex >= 5 && cell->type != CellType::HOME_SAFE &&
            cell->type != CellType::END && cell->type != CellType::BASE && cell->type != CellType::TOLVANE)
            candidates.push_back(cell);
    // With no candidates at all this is true as well, so an empty set is reported here while the
    // loops below do nothing.
    if (std::ranges::none_of(candidates, [](CellHandler* c) { return c->obstacleCellIndex == 14; }))
        faults.Add("no booster candidate has the obstacle index 14");
    if (board.warriors.empty()) return;
    const std::vector<CellPath>& routes = board.warriors.front().routes;
    // Tries every first and second draw, because a draw that goes well from one cell may run dry
    // from another. The search ends at the first bad order, which gives one fault instead of one
    // for each combination.
    for (CellHandler* first : candidates) {
        std::vector<CellHandler*> left = Without(candidates, Excluded(routes, first));
        if (left.empty()) {
            faults.Add(first, "drawn first, leaves no booster candidate");
            return;
        }
        // The second draw takes from what the first left, so the exclusions add up. The third
        // needs just one remaining cell.
        for (CellHandler* second : left)
            if (Without(left, Excluded(routes, second)).empty()) {
                faults.Add(second, "drawn after " + Id(first) + ", leaves no third booster candidate");
                return;
            }
    }
}

// About ten rounds, exactly ten on Thar; a round of three seats is half as long again as one of two, so
// three seats may stop at seven.
void CheckRoundLimit(const CheckedBoard& board, BoardFaults& faults) {
    int turns = board.board->data().description.maxTurns;
    bool thar = board.match.field == Battlefield::Thar;
    // Two seats may have 8 to 12 turns and three seats 7 to 12, both limits included.
    int fewest = board.seats.size() > 2 ? 7 : 8;
    if (thar ? turns != 10 : (turns < fewest || turns > 12))
        faults.Add(QString("a round limit of %1 turns is not about 10").arg(turns));
}

void RunBoardRules(const CheckedBoard& board, BoardFaults& faults) {
    // Each rule runs even when earlier ones have found faults, so it may not assume that they
    // passed. A new rule needs the same signature and an entry in this list to take part.
    for (auto rule : {CheckSeats, CheckCastles, CheckObstacleIndexes, CheckRoutes, CheckForks, CheckSpacing,
                      CheckTree, CheckCircuitHome, CheckBonusDraws, CheckRoundLimit})
        rule(board, faults);
}
