#include "powers/random_power.h"

#include "engine/data/random.h"
#include "powers/power_directory.h"

REGISTER_POWER(Random, RandomPower)

namespace {

// The entry at which the draw r, less each weight in turn, drops below zero; -1 when it never does.
int WeightedIndex(const std::vector<int>& weights, int r) {
    for (size_t i = 0; i < weights.size(); ++i)
        if ((r -= weights[i]) < 0) return int(i);
    return -1;
}

}  // namespace

std::vector<PowerType> RandomPower::GetRandomCardList(int numberOfCards) const {
    const RandomPower table;  // always the built-in table, never the asset's edited lists
    std::vector<int> weights = table.powerWeights;
    std::vector<PowerType> kinds = table.probPowerTypes;
    std::vector<PowerType> drawn;
    int shared = 0;
    for (int n = 0; n < numberOfCards && !kinds.empty(); ++n) {
        if (shared != 0) {
            const int k = int(weights.size()), each = shared / k;
            for (int& w : weights) w += each;
            weights.front() += shared - k * each;
        }
        const int at = WeightedIndex(weights, engine::rules().Range(0, highestprobNmber));
        shared = 0;
        if (at < 0) continue;
        drawn.push_back(kinds[size_t(at)]);
        shared = weights[size_t(at)];
        weights.erase(weights.begin() + at);
        kinds.erase(kinds.begin() + at);
    }
    return drawn;
}

PowerType RandomPower::GetRandomCard() const {
    const int at = WeightedIndex(powerWeights, engine::rules().Range(0, highestprobNmber));
    return at < 0 || size_t(at) >= probPowerTypes.size() ? PowerType::NA : probPowerTypes[size_t(at)];
}
