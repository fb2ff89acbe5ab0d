/*
 * Checks one-shot and repeating calls: which clock they count on, who owns them and what ends
 * them. Callbacks bump local counters while the tests step frames by hand and read the counts
 * between steps. The default owner and the time scale are set through engine-wide calls, so each
 * setting holds for the steps after it.
 */
#include <gtest/gtest.h>

#include "engine/time/delay.h"
#include "time_fixture.h"

namespace {

class Delay : public TimeTest {
protected:
    // The default owner set by a test captures its fixture, so it is cleared before that fixture
    // is destroyed; left in place, it would hold a dangling pointer.
    void TearDown() override {
        engine::SetDefaultOwner({});
        TimeTest::TearDown();
    }
};

TEST_F(Delay, RunsOnRealTimeUnlessToldAndBelongsToTheDefaultOwner) {
    engine::SetDefaultOwner([this] { return owner(); });
    int real = 0, game = 0;
    engine::Delay(0.3f, [&] { ++real; });
    engine::Delay(0.3f, [&] { ++game; }, {.clock = engine::Timing::Game});
    engine::clock().SetTimeScale(0);
    Frames(3);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    life.End();  // the scene ends: its calls die with it
    // Five frames outlast the 0.3 s delay, so a zero count means the call was dropped, not merely
    // late.
    engine::clock().SetTimeScale(1);
    Frames(5);
    EXPECT_EQ(game, 0);
}

TEST_F(Delay, ApplicationOwnedCallsOutliveTheScene) {
    engine::SetDefaultOwner([this] { return owner(); });
    int calls = 0;
    auto call = engine::Delay(0.2f, [&] { ++calls; }, {.owner = engine::ApplicationOwner()});
    life.End();
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call.IsActive());
}

TEST_F(Delay, RepeatsFromTheNextFrameUntilCancelledByOwnerAndName) {
    engine::Lifetime other;
    int ticks = 0, others = 0;
    engine::Repeat("Countdown", 1, [&] { ++ticks; }, {.owner = owner()});
    engine::Repeat("Countdown", 1, [&] { ++others; }, {.owner = other.watch()});
    EXPECT_TRUE(engine::IsRepeating("Countdown", owner()));
    engine::RunFrame(0.5);
    EXPECT_EQ(ticks, 1);  // the first call comes on the next frame
    engine::RunFrame(0.5);
    EXPECT_EQ(ticks, 2);
    // Calls fall due at 0, 1, 2, 3 and 4 s; this frame spans 1 to 4, so it makes three.
    engine::RunFrame(3);  // a long frame makes every call that fell inside it
    EXPECT_EQ(ticks, 5);
    engine::clock().SetTimeScale(0);
    engine::RunFrame(5);
    EXPECT_EQ(ticks, 5);  // game time by default
    engine::clock().SetTimeScale(1);
    engine::CancelRepeat("Countdown", owner());
    EXPECT_FALSE(engine::IsRepeating("Countdown", owner()));
    engine::RunFrame(2);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(others, 7);
    other.End();
    EXPECT_FALSE(engine::IsRepeating("Countdown", other.watch()));
}

TEST_F(Delay, ARepeatingCallMayCancelItself) {
    int ticks = 0;
    engine::Repeat("DailyReset", 0.5f,
                   [&] {
                       if (++ticks == 3) engine::CancelRepeat("DailyReset", owner());
                   },
                   {.owner = owner(), .firstDelay = 1});
    engine::RunFrame(0.9);
    EXPECT_EQ(ticks, 0);
    // Calls fall due at 1, 1.5 and 2 s, and the third cancels the rest that this long frame would
    // still have made.
    engine::RunFrame(10);
    EXPECT_EQ(ticks, 3);
}

}  // namespace
