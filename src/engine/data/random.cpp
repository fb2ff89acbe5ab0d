#include "engine/data/random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint64_t RotateLeft(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

uint64_t DeviceSeed() {
    std::random_device device;
    return (uint64_t(device()) << 32) ^ device();
}

// lo + (hi - lo) * u, kept within the bounds. Separate statements keep a compiler from fusing the multiply
// and the add, which would round differently on machines with fused multiply-add.
double Lerp(double lo, double hi, double u) {
    const double span = hi - lo;
    const double offset = span * u;
    const double value = lo + offset;
    return std::clamp(value, std::min(lo, hi), std::max(lo, hi));
}

}  // namespace

void Random::Seed(uint64_t seed) {
    for (uint64_t& word : state) word = SplitMix64(seed);
}

uint64_t Random::Next() {
    const uint64_t result = RotateLeft(state[1] * 5, 7) * 9;
    const uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = RotateLeft(state[3], 45);
    return result;
}

uint64_t Random::Below(uint64_t span) {
    // 2^64 mod span: the draws below it would make the low values come up once more often than the rest.
    const uint64_t threshold = (0 - span) % span;
    for (;;) {
        const uint64_t x = Next();
        if (x >= threshold) return x % span;
    }
}

double Random::Unit() {
    return double(Next() >> 11) * 0x1.0p-53;
}

int Random::Range(int lo, int hiExclusive) {
    const int64_t span = int64_t(hiExclusive) - lo;
    if (span <= 0) return lo;
    return int(lo + int64_t(Below(uint64_t(span))));
}

double Random::Range(double lo, double hiInclusive) {
    // 53 bits over 2^53 - 1 steps, so that both 0 and 1 can come up.
    const double u = double(Next() >> 11) / double((1ull << 53) - 1);
    return Lerp(lo, hiInclusive, u);
}

float Random::Range(float lo, float hiInclusive) {
    const float value = float(Range(double(lo), double(hiInclusive)));
    return std::clamp(value, std::min(lo, hiInclusive), std::max(lo, hiInclusive));
}

float Random::Value01() {
    // 24 bits over 2^24 - 1 steps: every value is exact in a float, and both ends can come up.
    return float(Next() >> 40) / float((1u << 24) - 1);
}

bool Random::Chance(double p) {
    return Unit() < p;
}

size_t Random::PickIndex(size_t count) {
    assert(count > 0);
    return count == 0 ? 0 : size_t(Below(count));
}

int Random::WeightedIndex(std::span<const int> weights) {
    int64_t total = 0;
    for (int weight : weights) total += std::max(weight, 0);
    if (total <= 0) return -1;
    int64_t rest = int64_t(Below(uint64_t(total)));
    for (size_t i = 0; i < weights.size(); ++i) {
        rest -= std::max(weights[i], 0);
        if (rest < 0) return int(i);
    }
    return -1;  // not reached: the draw is below the total
}

Random& rules() {
    static Random generator(DeviceSeed());
    return generator;
}

Random& looks() {
    static Random generator(DeviceSeed());
    return generator;
}

}  // namespace engine
