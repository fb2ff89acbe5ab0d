#pragma once
// The check that every hazard chain of a level ends. A warrior thrown by one hazard meets the obstacle of
// the cell where it lands, so a spring three cells before spikes would bounce it for ever, as would two
// springs that lead onto a boulder. The check follows the chain from every hazard on every route of every
// seat's warriors, with the level's obstacle kinds on the board's numbered cells, and names the level and
// the cell where a chain loops, a spring throws a warrior past the route's end, or the cell a release lands
// on throws the warrior back into its base (a release earns a roll, so that repeats while the dice allow).
#include <vector>

#include "core/level_details.h"
#include "match/board/board_check.h"

// The kinds the level puts on the board's cells, as the cells take them when they start.
void ApplyLevelObstacles(const CheckedBoard& board, const LevelDetails& level);
std::vector<BoardFault> CheckHazardChains(const CheckedBoard& board, const LevelDetails& level);
// Every level of the board's arena table (bonus levels carry no hazards).
std::vector<BoardFault> CheckArenaHazardChains(const CheckedBoard& board);
