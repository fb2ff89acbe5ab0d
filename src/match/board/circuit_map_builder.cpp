/*
 * Strings together the cells one seat walks: its own track, the castles and tracks of the other
 * seats, then its home cells and END. Lanes are read in child order, so that order is the order of
 * the walk.
 */
#include <algorithm>

#include "match/board/board_seat.h"
#include "match/board/cell_handler.h"
#include "match/board/layout_builders.h"

ENGINE_BEHAVIOUR(CircuitMapBuilder);

namespace {
// The track of a lane: its NORMAL, START and CENTER cells.
CellPath LaneTrack(const BoardSeat& seat) {
    CellPath track;
    for (CellHandler* cell : seat.laneCells())
        if (cell->type == CellType::NORMAL || cell->type == CellType::START || cell->type == CellType::CENTER)
            track.push_back(cell);
    return track;
}

void Append(CellPath& path, const CellPath& more) {
    path.insert(path.end(), more.begin(), more.end());
}

// The lane's HOME_SAFE cells from the given child index on.
CellPath HomeCells(const BoardSeat& seat, size_t fromChild) {
    CellPath home;
    CellPath lane = seat.laneCells();
    for (size_t i = fromChild; i < lane.size(); ++i)
        if (lane[i]->type == CellType::HOME_SAFE) home.push_back(lane[i]);
    return home;
}

// Wraps round: after the last seat comes the first. A seat that is not on the list gives null, and
// passing that null on gives null again, so the caller's second lookup needs no check.
BoardSeat* SeatAfter(const std::vector<BoardSeat*>& seats, const BoardSeat* seat) {
    auto found = std::ranges::find(seats, seat);
    if (found == seats.end() || seats.empty()) return nullptr;
    return ++found == seats.end() ? seats.front() : *found;
}
}  // namespace

std::optional<CellPath> CircuitMapBuilder::GetPathToTarget(const BoardSeat& seat) {
    CellPath path = LaneTrack(seat);
    if (match->levelMode() == LevelMode::TwoPlayer) {
        std::vector<BoardSeat*> others = match->GetOtherPlayers(seat.playerName());
        if (!others.empty()) {
            path.push_back(others.front()->tolvaneCell());
            Append(path, LaneTrack(*others.front()));
        }
        // Home cells among the first ten lane children, indexes 0 to 9, are left out here; the
        // three-seat path takes them from index 0.
        Append(path, HomeCells(seat, 10));
        path.push_back(seat.endCell());
        return path;
    }
    std::vector<BoardSeat*> order = match->activePlayers3P();
    BoardSeat* next1 = SeatAfter(order, &seat);
    BoardSeat* next2 = SeatAfter(order, next1);
    for (BoardSeat* next : {next1, next2}) {
        if (!next) continue;
        path.push_back(next->startCell());
        path.push_back(next->tolvaneCell());
        Append(path, LaneTrack(*next));
    }
    // Closes the lap on the seat's own start before the path turns into its home cells.
    path.push_back(seat.startCell());
    Append(path, HomeCells(seat, 0));
    path.push_back(seat.endCell());
    return path;
}
