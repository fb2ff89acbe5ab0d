/*
 * Equips a match for its obstacles by giving the cells of each seat the shared kinds, pointing the
 * match at them, and adding the rewind, card-offer and booster components to its node.
 */
#include "obstacles/match_obstacles.h"

#include "dice/match_dice.h"
#include "match/board/level_board.h"
#include "match/game_controller.h"
#include "obstacles/boosters/recard_controller.h"
#include "obstacles/boosters/reroll_controller.h"
#include "obstacles/hazards/power_up_offer.h"
#include "obstacles/obstacle_kinds.h"
#include "obstacles/resume/rewind_controller.h"

void InstallObstacles(const LevelBoard& board, GameController& match) {
    for (size_t seat = 0; seat < board.seats().size(); ++seat)
        ObstacleKinds::Shared().Install(board.holderCells(int(seat)));
    match.hazards = &ObstacleKinds::Shared();
    match.node().Add<ReWindController>()->Attach(match);
    match.node().Add<PowerUpObstacleHandler>();
    match.node().Add<ReCardController>();
    // The cast gives null for a null or different dice, and then no re-roll controller is added.
    if (auto* dice = dynamic_cast<MatchDice*>(match.activeDice))
        dice->node().Add<ReRollController>()->Attach(*dice, match);
}
