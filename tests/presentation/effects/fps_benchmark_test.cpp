// The first match's frame-rate test: it counts down on the game clock, averages what it sampled and
// chooses the graphics level, the high one on a tie and on an empty sample list.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/runtime/node.h"
#include "engine/runtime/templates.h"
#include "presentation/effects/fps_benchmark.h"
#include "support/game.h"

namespace {

// Each test instantiates the benchmark's fixture, feeds it a constant frame rate in place of a
// measured one, and steps the clock past the test's duration to see which graphics level it picks.
// Start sets the flag that lets the countdown run; the last test leaves it unset.
class FpsBenchmarkTestCase : public ::testing::Test {
protected:
    FpsBenchmarkTest* Start(float rate, float duration) {
        node = engine::Instantiate("FpsBenchmarkFixture");
        auto* test = node.Get<FpsBenchmarkTest>();
        // The rate is captured by value because the callback is used after Start has returned.
        test->frameRate = [rate] { return rate; };
        test->testDuration = duration;
        test->testStarted = true;
        return test;
    }
    test::Game game;
    engine::Node node;
};

TEST_F(FpsBenchmarkTestCase, TheAverageAgainstTheMarkChoosesTheLevel) {
    const struct {
        float rate;
        int level;
    } cases[] = {{39.5f, 4}, {40, 5}, {58, 5}};
    // The mark is 40 and belongs to the high level: 39.5 gives 4, 40 gives 5.
    for (const auto& c : cases) {
        FpsBenchmarkTest* test = Start(c.rate, 1);
        game.Step(1.1);
        EXPECT_TRUE(test->testComplete);
        EXPECT_EQ(test->chosenLevel(), c.level) << c.rate;
        node.Destroy();
        game.Step(0.05);
    }
}

TEST_F(FpsBenchmarkTestCase, ItCountsOnTheGameClock) {
    FpsBenchmarkTest* test = Start(60, 1.4f);
    // At this scale 0.9 s counts as 1.26, short of 1.4, and 1.1 s as 1.54, past it.
    engine::clock().SetTimeScale(1.4f);
    game.Step(0.9);
    EXPECT_FALSE(test->testComplete);
    game.Step(0.2);
    EXPECT_TRUE(test->testComplete);
    EXPECT_NEAR(float(test->fpsList.size()), 60, 2);
    // The clock is reached through a global function, so the scale is put back for whatever runs
    // next.
    engine::clock().SetTimeScale(1);
}

TEST_F(FpsBenchmarkTestCase, EndingOnItsFirstFrameWithoutSamplesChoosesTheHighLevel) {
    // A rate of 10 would choose the low level if it were sampled, so the 5 below can only come
    // from the empty list.
    FpsBenchmarkTest* test = Start(10, 0.001f);
    game.Step(0.05);
    EXPECT_TRUE(test->fpsList.empty());
    EXPECT_EQ(test->chosenLevel(), 5);
}

TEST_F(FpsBenchmarkTestCase, NothingHappensUntilTheMatchStartsIt) {
    node = engine::Instantiate("FpsBenchmarkFixture");
    game.Step(10);
    EXPECT_FALSE(node.Get<FpsBenchmarkTest>()->testComplete);
}

}  // namespace
