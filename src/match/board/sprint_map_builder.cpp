/*
 * Routes a seat along its own lane or, on a forked board, along one of two authored paths chosen
 * by direction.
 */
#include "engine/data/random.h"
#include "match/board/board_seat.h"
#include "match/board/cell_handler.h"
#include "match/board/layout_builders.h"

ENGINE_BEHAVIOUR(SprintMapBuilder);

std::optional<CellPath> SprintMapBuilder::GetPathToTarget(const BoardSeat& seat) {
    // Both tests must hold for the lane, so a two-player match on Devurod still takes the forked
    // paths.
    if (match->levelMode() != LevelMode::ThreePlayer && match->battlefield() != Battlefield::Devurod)
        return WithoutBaseCells(seat.laneCells());
    int direction = seat.directionSelected();
    // The draw isn't stored on the seat: while no direction is chosen, two calls may return
    // different paths.
    if (direction == -1) direction = engine::rules().Range(0, 2);
    return GetPathFromCenterToTolvane(direction, seat);
}

std::vector<CellPath> SprintMapBuilder::GetAllPossiblePaths(const BoardSeat&) {
    return {leftDirectionPath, rightDirectionPath, leftDirectionReturnPath, rightDirectionReturnPath};
}

CellPath SprintMapBuilder::GetPathFromCenterToTolvane(int directionSelected, const BoardSeat&) {
    return directionSelected == 0 ? leftDirectionPath : rightDirectionPath;
}
