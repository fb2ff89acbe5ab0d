#pragma once
// The bots' card choice: before a bot throws, it may play one card of its hand. The held cards that may be
// played now and that the card's own bot test accepts are usable; among them a fixed priority decides.
#include <vector>

#include "core/shared_enums.h"

class PlayerController;

class PowerSelector {
public:
    std::vector<PowerType> usablePowers;

    // The card the current bot plays now, or NA.
    PowerType GetBotChosenPower();
    void AddBotUsablePowers();
    PowerType GetPriorityPower(const std::vector<PowerType>& targetPowers) const;
};
