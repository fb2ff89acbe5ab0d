/*
 * Serves either the asset's own list or a starter hand rebuilt inside the object, so a later call
 * overwrites what an earlier reference shows.
 */
#include "match/player_data.h"

#include <algorithm>

std::vector<PowerType>& PlayerData::availablePowers() {
    if (firstMatchCompleted && firstMatchCompleted()) return rumbleAvailablePowers;
    starterHand.clear();
    for (PowerType type : rumbleAvailablePowers)
        if (std::ranges::find(starterHand, type) == starterHand.end()) starterHand.push_back(type);
    starterHand.push_back(warriorType == WarriorType::Red ? PowerType::Odd : PowerType::Tripler);
    return starterHand;
}
