/*
 * Chooses a seat's route among authored paths kept in two families, one for players and one for
 * bots. UsesBotFamily makes that choice for the single path as well as for the full list, so the
 * two agree for a seat.
 */
#include "match/board/board_seat.h"
#include "match/board/layout_builders.h"

ENGINE_BEHAVIOUR(CollisionLayoutBuilder);

bool CollisionLayoutBuilder::UsesBotFamily(const BoardSeat& seat) const {
    if (!seat.isBot()) return false;
    return !match->isTestRun() || seat.isBotForAI();
}

std::optional<CellPath> CollisionLayoutBuilder::GetPathToTarget(const BoardSeat& seat) {
    int direction = seat.directionSelected();
    // An unchosen direction (-1) counts as left, with no random draw; any other non-zero value
    // ends up on the right path.
    return GetPathFromCenterToTolvane(direction == -1 ? 0 : direction, seat);
}

std::vector<CellPath> CollisionLayoutBuilder::GetAllPossiblePaths(const BoardSeat& seat) {
    // Both branches list left, right, left return, right return, so an index means the same in
    // either family.
    if (UsesBotFamily(seat))
        return {BotLeftDirectionPath, BotRightDirectionPath, BotleftDirectionReturnPath,
                BotrightDirectionReturnPath};
    return {leftDirectionPath, rightDirectionPath, leftDirectionReturnPath, rightDirectionReturnPath};
}

CellPath CollisionLayoutBuilder::GetPathFromCenterToTolvane(int directionSelected, const BoardSeat& seat) {
    bool bot = UsesBotFamily(seat);
    if (directionSelected == 0) return bot ? BotLeftDirectionPath : leftDirectionPath;
    return bot ? BotRightDirectionPath : rightDirectionPath;
}
