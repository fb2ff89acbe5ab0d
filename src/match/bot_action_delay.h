#pragma once
// The bots' human-like pauses, in whole seconds, drawn from fixed weights out of 37800.
#include <array>
#include <span>

class BotActionDelay {
public:
    static constexpr int highestprobNmber = 37800;
    static constexpr std::array diceRollWithoutPowerDelay{1, 2, 3, 4, 5};
    static constexpr std::array diceRollWithoutPowerDelayWeights{7560, 11340, 7560, 7560, 3780};
    static constexpr std::array diceRollWithPowerDelay{1, 2, 3, 4};
    static constexpr std::array diceRollWithPowerDelayWeights{3780, 11340, 15120, 7560};
    static constexpr std::array powerUseDelay{2, 3, 4};
    static constexpr std::array powerUseDelayWeights{9450, 18900, 9450};

    int GetDiceThrowDelay(bool isPowerUsed) const;
    int GetPowerUseDelay() const;
};

// The value at the first position where r, less the weights so far, turns negative; 0 when none does.
int PickWeighted(std::span<const int> values, std::span<const int> weights, int r);
