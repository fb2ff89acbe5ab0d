#pragma once
// Seeded chance, identical on every machine and build: a xoshiro256** generator seeded through splitmix64,
// and range draws written here rather than taken from the standard distributions, whose results differ
// between libraries. One process-wide generator decides the rules and a second serves looks and sound, so
// that what is shown (and how often) never changes a match.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }

    // Restarts the sequence that this seed gives.
    void Seed(uint64_t seed);

    // The next 64 random bits.
    uint64_t Next();

    // An integer in [lo, hiExclusive); lo itself when the range is empty (then nothing is drawn).
    int Range(int lo, int hiExclusive);
    // A real number in [lo, hiInclusive]: both bounds can come up.
    float Range(float lo, float hiInclusive);
    double Range(double lo, double hiInclusive);

    // A real number in [0, 1], both ends included.
    float Value01();
    // True with probability p: never for p <= 0, always for p >= 1.
    bool Chance(double p);

    // An index in [0, count); count must be positive.
    size_t PickIndex(size_t count);
    // A uniformly chosen element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        assert(!std::empty(list));
        return *(std::begin(list) + PickIndex(std::size(list)));
    }
    template <class List>
    const auto& Pick(const List& list) {
        assert(!std::empty(list));
        return *(std::begin(list) + PickIndex(std::size(list)));
    }

    // Puts a list in a uniformly random order (Fisher-Yates, from the back).
    template <class List>
    void Shuffle(List& list) {
        const size_t count = std::size(list);
        for (size_t i = count; i > 1; --i) {
            using std::swap;
            swap(*(std::begin(list) + (i - 1)), *(std::begin(list) + PickIndex(i)));
        }
    }

    // The index of a weight chosen with probability weight / total; weights of 0 or less never come up.
    // -1 (and nothing drawn) when no weight is positive.
    int WeightedIndex(std::span<const int> weights);

private:
    // An integer in [0, span), span > 0, by rejection so that no value is favoured.
    uint64_t Below(uint64_t span);
    // 53 random bits as a double in [0, 1).
    double Unit();

    uint64_t state[4] = {};
};

// Decides the rules: seeded by the command line's --seed, else from the device at start.
Random& rules();
// Serves looks and sound: particles, pitches, shakes, idle animations.
Random& looks();

}  // namespace engine
