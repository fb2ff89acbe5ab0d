#pragma once
// The win counts that earn a warrior's levels 2, 3 and 4, from the shipped roster. Beside the hub in the
// main scene, it hands them to the hub when it wakes, so that the results judge a win's level before the
// warrior choice has ever opened.
#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"

class WarriorLevelManager : public engine::Behaviour {
public:
    int winsForLevel1 = 0, winsForLevel2 = 0, winsForLevel3 = 0;
    // The level steps the warrior's wins have earned, 0 to 3.
    int GetWarriorLevel(WarriorType type) const;

protected:
    void Awake() override;
};
