/*
 * Checks coroutines that run under an owner and are resumed as frames are stepped. The routines
 * write to a shared log at each stage, so the order of its entries shows when each one ran, and a
 * counter held by a local object shows when coroutine frames are freed. The tests cover the kinds
 * of wait, awaiting a child, stopping from outside and inside, the end of an owner, and an
 * escaping exception.
 */
#include <gtest/gtest.h>

#include "engine/time/routine.h"
#include "engine/time/tween.h"
#include "time_fixture.h"

namespace {

class Routine : public TimeTest {};

// Counts the frames of routines alive: a local of this type lives in the coroutine's frame.
struct InFrame {
    // The parameter hides the member here, but both refer to the caller's int, which must outlive
    // every coroutine frame that counts in it.
    explicit InFrame(int& alive) : alive(alive) { ++alive; }
    ~InFrame() { --alive; }
    int& alive;
};

// The wait and the name are taken by value so that they live in the coroutine's frame; a reference
// to the temporary name would dangle after the first suspension. The log is a reference and must
// outlive the routine.
engine::Routine Waits(std::vector<std::string>& log, engine::Wait wait, std::string name) {
    log.push_back(name + " begins");
    co_await wait;
    log.push_back(name + " ends");
}

TEST_F(Routine, RunsAtOnceToItsFirstWaitAndGameTimeStopsAtTimeScaleZero) {
    engine::Start(owner(), Waits(log, engine::GameTime(0.3f), "game"));
    engine::Start(owner(), Waits(log, engine::RealTime(0.3f), "real"));
    EXPECT_EQ(log, (std::vector<std::string>{"game begins", "real begins"}));
    engine::clock().SetTimeScale(0);
    Frames(3);
    EXPECT_EQ(log.back(), "real ends");
    // At half speed a 0.3 s game wait needs 0.6 s of frames: five leave it short and the sixth
    // ends it.
    engine::clock().SetTimeScale(0.5f);
    Frames(5);
    EXPECT_EQ(log.size(), 3u);
    Frames(1);
    EXPECT_EQ(log.back(), "game ends");
}

TEST_F(Routine, FramesUntilAndWhile) {
    bool open = false;
    auto frames = engine::Start(owner(), Waits(log, engine::Frames(3), "frames"));
    auto next = engine::Start(owner(), Waits(log, engine::NextFrame(), "next"));
    auto until = engine::Start(owner(), Waits(log, engine::Until([&] { return open; }), "until"));
    auto whileClosed = engine::Start(owner(), Waits(log, engine::While([&] { return !open; }), "while"));
    engine::Start(owner(), Waits(log, engine::Until([] { return true; }), "already"));
    EXPECT_EQ(log.back(), "already ends");  // a condition that holds does not wait
    Frames(1);
    EXPECT_EQ(log.back(), "next ends");
    EXPECT_FALSE(next.Running());
    Frames(2);
    EXPECT_EQ(log.back(), "frames ends");
    // Eight frames have passed by now, so these two wait on their condition and not on a count of
    // frames.
    Frames(5);
    EXPECT_TRUE(until.Running());
    open = true;
    Frames(1);
    EXPECT_FALSE(until.Running());
    EXPECT_FALSE(whileClosed.Running());
    EXPECT_EQ(log.size(), 10u);
}

engine::Routine Child(std::vector<std::string>& log, int& alive) {
    InFrame here(alive);
    log.emplace_back("child begins");
    co_await engine::GameTime(0.2f);
    log.emplace_back("child ends");
}

engine::Routine Parent(std::vector<std::string>& log, int& alive) {
    InFrame here(alive);
    // The child is awaited without a Start of its own: it runs at once to its first wait, so two
    // frames are alive when the parent's Start returns.
    co_await Child(log, alive);
    log.emplace_back("parent goes on");
    co_await engine::NextFrame();
    log.emplace_back("parent ends");
}

TEST_F(Routine, AwaitsAChildAndFreesEveryFrameWhenItEnds) {
    int alive = 0;
    auto run = engine::Start(owner(), Parent(log, alive));
    EXPECT_EQ(alive, 2);
    Frames(2);
    // The parent goes on in the same frame in which the child ends, and the child's coroutine
    // frame is already freed while the parent waits again.
    EXPECT_EQ(log, (std::vector<std::string>{"child begins", "child ends", "parent goes on"}));
    EXPECT_EQ(alive, 1);
    Frames(1);
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(run.Running());
}

TEST_F(Routine, StoppedOrOrphanedItFreesItsFramesAndNothingMoreRuns) {
    int alive = 0;
    auto stopped = engine::Start(owner(), Parent(log, alive));
    auto node = std::make_unique<engine::Lifetime>();
    engine::Start(node->watch(), Parent(log, alive));
    EXPECT_EQ(alive, 4);
    // Stopping the parent frees the waiting child with it, at once and without stepping a frame,
    // so four live frames become two.
    stopped.Stop();
    EXPECT_EQ(alive, 2);
    EXPECT_FALSE(stopped.Running());
    node.reset();
    Frames(5);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"child begins", "child begins"}));
    stopped.Stop();  // stopping again does nothing

    // A routine whose owner has already ended never begins.
    engine::Lifetime gone;
    const engine::Watch watch = gone.watch();
    gone.End();
    EXPECT_FALSE(engine::Start(watch, Parent(log, alive)).Running());
    EXPECT_EQ(alive, 0);
}

engine::Routine StopsItself(engine::RoutineHandle& self, std::vector<std::string>& log, int& alive) {
    InFrame here(alive);
    // This wait must come before the use of self: Start runs the routine up to here before it
    // returns the handle that the caller assigns to self.
    co_await engine::NextFrame();
    // Stop does not destroy the coroutine under its own running code; the next line still runs,
    // and the following wait is where it ends.
    self.Stop();
    log.emplace_back("after stop");
    co_await engine::NextFrame();
    log.emplace_back("never");
}

TEST_F(Routine, StoppedFromInsideItEndsAtItsNextWait) {
    int alive = 0;
    engine::RoutineHandle self;
    self = engine::Start(owner(), StopsItself(self, log, alive));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"after stop"}));
    EXPECT_EQ(alive, 0);
}

engine::Routine WaitsForATween(std::vector<std::string>& log, engine::Tween tween) {
    co_await engine::Finished(tween);
    log.emplace_back("finished");
}

TEST_F(Routine, WaitsForATweenToFinish) {
    float x = 0;
    auto tween = engine::To(engine::Field(owner(), &x), 1.0f, 0.3f);
    engine::Start(owner(), WaitsForATween(log, tween));
    // Two frames fall short of the tween's 0.3 s. The two after them let the test pass whether the
    // routine resumes in the third frame or the fourth.
    Frames(2);
    EXPECT_TRUE(log.empty());
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"finished"}));
}

engine::Routine Throws() {
    // Waiting first makes the exception escape while a frame is being stepped, not from inside
    // Start.
    co_await engine::NextFrame();
    throw std::runtime_error("the board has no castle");
}

TEST_F(Routine, AnExceptionThatEscapesEndsTheProgramLoudly) {
    // The threadsafe style runs the test binary again for the death check, so the crash happens in
    // a child process. The message must reach its standard error to match.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            engine::Start(owner(), Throws());
            engine::RunFrame(0.1);
            engine::RunFrame(0.1);
        },
        "the board has no castle");
}

}  // namespace
