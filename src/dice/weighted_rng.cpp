#include "dice/weighted_rng.h"

#include "dice/constant_weights.h"

int WeightedRNG::GetRollValue() {
    randomWeight = random->Range(0, ConstantWeights::totalWeight);
    int r = randomWeight;
    for (size_t i = 0; i < currentWeights.size(); ++i) {
        r -= currentWeights[i];
        if (r < 0) return int(i);
    }
    return -1;
}
