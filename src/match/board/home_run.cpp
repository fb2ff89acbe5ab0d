#include "match/board/home_run.h"

#include <algorithm>

#include "match/board/cell_handler.h"

namespace {

// The stretch of a board without home cells, the END cell included: as long as the longest home run.
constexpr long kStretch = 4;

// Where the home run begins on the route and where it ends (at the END cell); both end() without one.
std::pair<CellPath::const_iterator, CellPath::const_iterator> Span(const CellPath& route,
                                                                   const CellHandler* end) {
    const auto at = std::find(route.begin(), route.end(), end);
    if (at == route.end()) return {at, at};
    auto from = at;
    while (from != route.begin() && (*(from - 1))->type == CellType::HOME_SAFE) --from;
    if (from == at) from = at - std::min(kStretch - 1, long(at - route.begin()));
    return {from, at};
}

}  // namespace

CellPath HomeRun(const CellPath& route, const CellHandler* end) {
    const auto [from, at] = Span(route, end);
    return at == route.end() ? CellPath() : CellPath(from, at + 1);
}

bool EntersHomeRun(const CellPath& move, const CellHandler* from, const CellPath& route,
                   const CellHandler* end) {
    const auto [runFrom, at] = Span(route, end);
    if (at == route.end() || move.empty()) return false;
    std::vector<const CellHandler*> walk{from};
    walk.insert(walk.end(), move.begin(), move.end());
    const auto start = std::search(route.begin(), route.end(), walk.begin(), walk.end());
    if (start == route.end()) return false;
    return start < runFrom && start + long(move.size()) >= runFrom;
}
