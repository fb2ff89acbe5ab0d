/*
 * Holds the end of a holder's move until the listed warriors have raised their power-up completion
 * flags.
 */
#include "powers/card_waits.h"

#include <algorithm>

#include "engine/time/routine.h"
#include "match/player_controller.h"
#include "warriors/warrior_controller.h"

namespace {

engine::Routine WaitForArrowLandings(PlayerController* holder, std::vector<WarriorController*> warriors) {
    co_await engine::Until([&warriors] {
        return std::ranges::all_of(warriors,
                                   [](const WarriorController* w) { return w->IsPowerUpCompleteArrow; });
    });
    // The flags are cleared only after the wait, because it needs them all raised at once. An
    // empty list passes straight through.
    for (WarriorController* w : warriors) w->IsPowerUpCompleteArrow = false;
    holder->OnWarriorMoveComplete(false);
}

}  // namespace

void WaitForPowerUpObstacleAnimation(PlayerController& holder,
                                     std::vector<WarriorController*> warriorsInPowerUp) {
    engine::Start(holder.watch(), WaitForArrowLandings(&holder, std::move(warriorsInPowerUp)));
}
