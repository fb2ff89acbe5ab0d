#include "engine/data/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

namespace {

using engine::Random;

TEST(Random, SeedGivesTheSequenceOfTheReferenceGenerator) {
    // xoshiro256** seeded by four splitmix64 outputs, as computed by an independent implementation.
    Random random(0);
    EXPECT_EQ(random.Next(), 0x99ec5f36cb75f2b4ull);
    EXPECT_EQ(random.Next(), 0xbf6e1f784956452aull);
    EXPECT_EQ(random.Next(), 0x1a5f849d4933e6e0ull);
}

TEST(Random, FixedSeedGivesAFixedSignatureOfDraws) {
    // A change here means every seeded run, recorded match and balancing log changes too.
    Random random(20261228);
    std::vector<int> faces;
    faces.reserve(24);
    for (int i = 0; i < 24; ++i) faces.push_back(random.Range(1, 7));
    EXPECT_EQ(faces,
              (std::vector<int>{4, 4, 4, 6, 6, 3, 6, 5, 3, 3, 5, 1, 1, 2, 4, 5, 3, 1, 5, 1, 4, 2, 4, 6}));

    random.Seed(7);
    std::vector<int> wide;
    wide.reserve(4);
    for (int i = 0; i < 4; ++i) wide.push_back(random.Range(-1000000, 1000000));
    EXPECT_EQ(wide, (std::vector<int>{-524006, -217326, -360362, 177664}));

    random.Seed(1);
    EXPECT_EQ(random.Range(INT_MIN, INT_MAX), 1136246834);
}

TEST(Random, ReseedingRestartsAndTheTwoGeneratorsAreIndependent) {
    engine::rules().Seed(99);
    const int first = engine::rules().Range(0, 1000000);
    engine::rules().Seed(99);
    for (int i = 0; i < 50; ++i) engine::looks().Value01();  // looks never move the rules
    EXPECT_EQ(engine::rules().Range(0, 1000000), first);
}

TEST(Random, IntegerDrawsIncludeTheLowerAndExcludeTheUpperBound) {
    struct Case {
        int lo, hi;
    };
    const Case cases[] = {{0, 2}, {1, 7}, {-5, -2}, {-3, 4}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 3}};
    Random random(5);
    for (const Case& c : cases) {
        int lowest = INT_MAX, highest = INT_MIN;
        for (int i = 0; i < 400; ++i) {
            const int value = random.Range(c.lo, c.hi);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        EXPECT_EQ(lowest, c.lo) << c.lo << ".." << c.hi;
        EXPECT_EQ(highest, c.hi - 1) << c.lo << ".." << c.hi;
    }
    // An empty or reversed range gives its lower bound and draws nothing.
    const uint64_t before = Random(5).Next();
    Random fresh(5);
    EXPECT_EQ(fresh.Range(3, 3), 3);
    EXPECT_EQ(fresh.Range(4, 1), 4);
    EXPECT_EQ(fresh.Next(), before);
}

TEST(Random, RealDrawsStayWithinBothBoundsAndReachNearEach) {
    Random random(11);
    float lowest = 10, highest = -10;
    for (int i = 0; i < 2000; ++i) {
        const float value = random.Range(-2.5f, 4.0f);
        ASSERT_GE(value, -2.5f);
        ASSERT_LE(value, 4.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        const float unit = random.Value01();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_LT(lowest, -2.48f);
    EXPECT_GT(highest, 3.98f);
    EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
    const float reversed = random.Range(3.0f, 1.0f);
    EXPECT_TRUE(reversed >= 1.0f && reversed <= 3.0f);
}

TEST(Random, DrawsOverAHugeSpanAreNotBiasedTowardsLowValues) {
    // For a span of two thirds of 2^64, taking the remainder of a raw draw would make the lower half of the
    // span come up two times in three; rejection keeps it at one in two.
    const size_t span = 0xAAAAAAAAAAAAAAAAull;
    Random random(3);
    int lowerHalf = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) lowerHalf += random.PickIndex(span) < span / 2;
    EXPECT_NEAR(lowerHalf, draws / 2.0, 400);
}

TEST(Random, FacesAndShufflesAreUniform) {
    Random random(8);
    std::vector<int> faces(6);
    for (int i = 0; i < 60000; ++i) ++faces[size_t(random.Range(0, 6))];
    for (int count : faces) EXPECT_NEAR(count, 10000, 400);

    // A shuffle that swapped with any place at every step would favour some of the six orders by 11 to 9.
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 60000; ++i) {
        std::vector<int> list{1, 2, 3};
        random.Shuffle(list);
        ++orders[list];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 10000, 400);
}

TEST(Random, WeightedIndexFollowsTheWeightsAndSkipsZeroes) {
    Random random(21);
    const std::vector<int> weights{100, 0, 300, -50, 200};
    std::vector<int> counts(weights.size());
    for (int i = 0; i < 60000; ++i) ++counts[size_t(random.WeightedIndex(weights))];
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(counts[3], 0);
    EXPECT_NEAR(counts[0], 10000, 400);
    EXPECT_NEAR(counts[2], 30000, 600);
    EXPECT_NEAR(counts[4], 20000, 500);
    EXPECT_EQ(random.WeightedIndex(std::vector<int>{0, 0}), -1);
    EXPECT_EQ(random.WeightedIndex({}), -1);
}

TEST(Random, ChanceAndPick) {
    Random random(4);
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_FALSE(random.Chance(0));
        EXPECT_TRUE(random.Chance(1));
        hits += random.Chance(0.25);
    }
    EXPECT_NEAR(hits, 250, 60);

    const std::vector<std::string> names{"Dandak", "Thar", "Dwarka"};
    std::map<std::string, int> picked;
    for (int i = 0; i < 300; ++i) ++picked[random.Pick(names)];
    EXPECT_EQ(picked.size(), 3u);
}

}  // namespace
