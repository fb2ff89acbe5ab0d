#pragma once
// The card handler's wait on the board after the arrow storm: the pushed warriors that landed on a power-up
// cell finish that cell's animation before the holder's move ends.
#include <vector>

class PlayerController;
class WarriorController;

// Waits until every listed warrior's power-up animation has ended, clears their flags, then ends the
// holder's move.
void WaitForPowerUpObstacleAnimation(PlayerController& holder,
                                     std::vector<WarriorController*> warriorsInPowerUp);
