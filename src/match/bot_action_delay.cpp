/*
 * Draws the bots' delays by subtracting weights from a random number until it turns negative.
 */
#include "match/bot_action_delay.h"

#include "engine/data/random.h"

int PickWeighted(std::span<const int> values, std::span<const int> weights, int r) {
    for (size_t i = 0; i < weights.size() && i < values.size(); ++i) {
        // With r = 8000 and weights 7560, 11340, the first step leaves 440 and the second -10900,
        // so the second value is returned.
        r -= weights[i];
        if (r < 0) return values[i];
    }
    return 0;
}

int BotActionDelay::GetDiceThrowDelay(bool isPowerUsed) const {
    // Each weight table adds up to highestprobNmber; a changed weight must be balanced within its
    // table, or some draws fall through to 0 or some values lose their share.
    int r = engine::rules().Range(0, highestprobNmber);
    if (isPowerUsed) return PickWeighted(diceRollWithPowerDelay, diceRollWithPowerDelayWeights, r);
    return PickWeighted(diceRollWithoutPowerDelay, diceRollWithoutPowerDelayWeights, r);
}

int BotActionDelay::GetPowerUseDelay() const {
    return PickWeighted(powerUseDelay, powerUseDelayWeights, engine::rules().Range(0, highestprobNmber));
}
