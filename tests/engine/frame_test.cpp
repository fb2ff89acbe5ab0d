/*
 * Drives frames by hand through RunFrame and checks what they move on: queued calls, the clock's
 * real, game and pinned time. The clock is shared, so the time test measures differences and sets
 * the scale back to 1.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/lifetime.h"

namespace {

TEST(Frame, QueuedCallsRunAtTheNextFrameInOrderEvenFromAnotherThread) {
    std::vector<int> seen;
    engine::QueueToNextFrame([&] { seen.push_back(1); });
    // Joining before the frame runs fixes the order: 2 is certainly queued after 1.
    std::thread([&] { engine::QueueToNextFrame([&] { seen.push_back(2); }); }).join();
    EXPECT_TRUE(seen.empty());
    engine::RunFrame(0.016);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    engine::RunFrame(0.016);
    EXPECT_EQ(seen.size(), 2u);
}

TEST(Clock, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
    auto& clock = engine::clock();
    const double real = clock.RealTime(), game = clock.GameTime();
    clock.SetTimeScale(0);
    engine::RunFrame(1.0);
    clock.SetTimeScale(2);
    engine::RunFrame(0.5);
    clock.SetTimeScale(1);
    // Real time adds 1.0 + 0.5 = 1.5; game time adds 1.0 * 0 + 0.5 * 2 = 1.0.
    EXPECT_DOUBLE_EQ(clock.RealTime() - real, 1.5);
    EXPECT_DOUBLE_EQ(clock.GameTime() - game, 1.0);
}

TEST(Clock, PinnedDateAdvancesWithRealTimeAndJumps) {
    auto& clock = engine::clock();
    const QDateTime at(QDate(2026, 3, 1), QTime(23, 59, 30));
    clock.PinDate(at);
    engine::RunFrame(40);
    EXPECT_EQ(clock.Now(), at.addSecs(40));
    // Forty seconds led to 00:00:10 on 2 March; a day back is 00:00:10 on 1 March.
    clock.JumpDate(-86400);
    EXPECT_EQ(clock.Now().date(), QDate(2026, 3, 1));
}

TEST(Lifetime, WatchesEndWithTheirOwner) {
    engine::Watch watch;
    EXPECT_FALSE(watch);
    {
        engine::Lifetime life;
        watch = life.watch();
        EXPECT_TRUE(watch);
        EXPECT_TRUE(watch == life.watch());
    }
    EXPECT_FALSE(watch);
}

}  // namespace
