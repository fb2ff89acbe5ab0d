#pragma once
// The draw of a roll: a face with probability weight / totalWeight over the installed weights.
#include <vector>

#include "engine/data/random.h"

class WeightedRNG {
public:
    explicit WeightedRNG(engine::Random& random = engine::rules()) : random(&random) {}

    // A face index 0..5, or -1 when the weights end before the drawn number is used up.
    int GetRollValue();

    std::vector<int> currentWeights = std::vector<int>(6, 100);
    int randomWeight = 0;  // the number drawn by the last GetRollValue

private:
    engine::Random* random;
};
