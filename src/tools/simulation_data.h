#pragma once
// The line-ups of a balancing run in the simulation scene: each of the four first colours plays the seat
// under test twice, against the next colour of the cycle Green, Red, Yellow, Bue. A run walks them in
// turn, one line-up a match.
#include <vector>

#include "core/shared_enums.h"
#include "core/sprite_directory.h"

class SimulationData {
public:
    using Warrior = CommonSpriteDirectiory::WarriorUIData;
    // Copies the directory's first record of each of the four colours (a record of defaults when it has
    // none).
    explicit SimulationData(const CommonSpriteDirectiory& directory);
    // Appends the eight line-ups, as the scene does when it starts.
    void Start();

    Warrior greenWarrior, redWarrior, yellowWarrior, blueWarrior;
    std::vector<WarriorType> HumanWarriors;  // the seat under test, one per line-up
    std::vector<Warrior> opponentWarriors;   // its opponent, at the same position

    static constexpr int kLineUps = 8;
};
