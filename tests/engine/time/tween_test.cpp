/*
 * Checks single tweens from creation to their end: when they read their start, how time scale,
 * delay and loops move them, which callbacks run, and how handles, ids and owners stop them. Prop
 * ties a tween to the fixture's value and counts writes, which lets a test tell a tween that wrote
 * nothing from one that wrote the same number again. Creating a tween writes nothing; values
 * change when Frames or RunFrame steps the loop, or when a tween is completed by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/time/routine.h"
#include "engine/time/tween.h"
#include "time_fixture.h"

namespace {

using engine::Ease;
using engine::Loop;

class Tween : public TimeTest {
protected:
    // A value with a getter and a setter that counts its writes.
    engine::Property<float> Prop() {
        return {owner(), &value, [this] { return value; },
                [this](const float& v) {
                    value = v;
                    ++writes;
                }};
    }
    float value = 0;
    int writes = 0;
};

TEST_F(Tween, ReadsItsStartAtItsFirstUpdateAndEndsExactly) {
    int completed = 0;
    auto tween = engine::To(Prop(), 20.0f, 1).Ease(Ease::Linear).OnComplete([&] { ++completed; });
    value = 10;  // changed after creation, before the first update
    EXPECT_EQ(writes, 0);
    Frames(5);
    EXPECT_NEAR(value, 15, 1e-4);
    Frames(5);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    Frames(3);
    EXPECT_EQ(completed, 1);
    // One write for each of the ten frames it ran: none at creation and none in the three frames
    // after the end.
    EXPECT_EQ(writes, 10);
}

TEST_F(Tween, EasesOutQuadByDefault) {
    engine::To(Prop(), 1.0f, 1);
    Frames(5);
    // Half way through, the ease gives 1 - (1 - 0.5) * (1 - 0.5) = 0.75.
    EXPECT_NEAR(value, 0.75f, 1e-4);
}

TEST_F(Tween, GameTimeStopsAtTimeScaleZeroAndRealTimeGoesOn) {
    float real = 0;
    engine::To(Prop(), 1.0f, 1).Ease(Ease::Linear);
    engine::To(engine::Field(owner(), &real), 1.0f, 1).Ease(Ease::Linear).RealTime();
    engine::clock().SetTimeScale(0);
    Frames(5);
    EXPECT_EQ(value, 0);
    EXPECT_NEAR(real, 0.5f, 1e-4);
    engine::clock().SetTimeScale(2);
    Frames(2);
    // The two frames count double in game time, 2 * 0.2 = 0.4, while real time adds a plain 0.2 to
    // its 0.5.
    EXPECT_NEAR(value, 0.4f, 1e-4);
    EXPECT_NEAR(real, 0.7f, 1e-4);
}

// Zero durations end on the next frame, in the order they were made, whatever their kind.
TEST_F(Tween, ZeroDurationsEndOnTheNextFrameInOrderOfCreation) {
    engine::To(Prop(), 1.0f, 0).OnComplete([&] { log.emplace_back("tween"); });
    engine::Delay(0, [&] { log.emplace_back("delay"); }, {.owner = owner()});
    // The log is passed as a parameter and not captured: a coroutine keeps its parameters in its
    // own frame, but captures live in the lambda object, which is gone once this statement ends,
    // before the routine resumes.
    engine::Start(owner(), [](std::vector<std::string>& log) -> engine::Routine {
        co_await engine::GameTime(0);
        log.emplace_back("routine");
    }(log));
    engine::Sequence(owner()).AppendCallback([&] { log.emplace_back("sequence"); });
    EXPECT_TRUE(log.empty());
    engine::RunFrame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"tween", "delay", "routine", "sequence"}));
    EXPECT_EQ(value, 1);
}

TEST_F(Tween, MadeDuringAFrameItFirstMovesInTheNext) {
    engine::Delay(0, [&] { engine::To(Prop(), 1.0f, 0.2f).Ease(Ease::Linear); }, {.owner = owner()});
    engine::RunFrame(0.1);
    // The delay's callback made the tween during this frame, so its 0.2 s only start to count in
    // the next, which brings it half way.
    EXPECT_EQ(writes, 0);
    engine::RunFrame(0.1);
    EXPECT_NEAR(value, 0.5f, 1e-4);
}

TEST_F(Tween, DiesSilentlyWithItsOwner) {
    auto node = std::make_unique<engine::Lifetime>();
    int calls = 0;
    engine::Property<float> prop{node->watch(), &value, [this] { return value; },
                                 [&](const float& v) {
                                     value = v;
                                     ++calls;
                                 }};
    auto tween = engine::To(prop, 1.0f, 1).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    Frames(3);
    const int before = calls;
    node.reset();
    Frames(10);
    // The counter takes in writes, OnComplete and OnKill alike, so this also shows that the end of
    // an owner does not call OnKill.
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true);  // a handle on a dead tween does nothing
    EXPECT_EQ(calls, before);
}

TEST_F(Tween, KilledOrCompletedFromInsideItsOwnCallbacks) {
    engine::Tween killed;
    // The callback reaches its own tween through a handle captured by reference. That works
    // because no update runs before the next frame, when the assignment is long done.
    killed = engine::To(Prop(), 1.0f, 1).OnUpdate([&] {
        if (writes == 2) killed.Kill();
    });
    Frames(5);
    EXPECT_EQ(writes, 2);

    float other = 0;
    int completed = 0;
    engine::Tween finished;
    finished = engine::To(engine::Field(owner(), &other), 5.0f, 1)
                   .OnUpdate([&] { finished.Complete(); })
                   .OnComplete([&] {
                       ++completed;
                       finished.Kill();
                   });
    Frames(3);
    EXPECT_EQ(other, 5);
    EXPECT_EQ(completed, 1);
}

// A callback may kill what comes later on the timeline and make new things, which wait for the next frame
// and then run in the order they were made.
TEST_F(Tween, CallbacksMayKillAndMakeOthersDuringTheWalk) {
    float later = 0;
    engine::To(Prop(), 1.0f, 0.1f).OnComplete([&] {
        // Must come before the new tween takes the same id, or it would be killed too. The old one
        // was made after the tween now completing, so it dies before its first update and later
        // stays 0.
        engine::KillTweens("later");
        engine::To(engine::Field(owner(), &later), 5.0f, 0).Id("later");
        engine::Start(owner(), [](float& later) -> engine::Routine {
            co_await engine::NextFrame();
            later += 1;
        }(later));
    });
    engine::To(engine::Field(owner(), &later), 1.0f, 1).Id("later");
    Frames(1);
    EXPECT_EQ(later, 0);
    Frames(1);
    // The new tween sets 5 and the routine made after it adds 1. In the opposite order the tween
    // would have the last word and leave 5.
    EXPECT_EQ(later, 6);
}

TEST_F(Tween, KillWithCompleteShowsTheEndThenRunsCompleteAndKill) {
    auto tween = engine::To(Prop(), 8.0f, 1).OnComplete([&] { log.emplace_back("complete"); }).OnKill([&] {
        log.emplace_back("kill");
    });
    Frames(2);
    tween.Kill(true);
    EXPECT_EQ(value, 8);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(Tween, LoopsRestartYoyoAndIncrement) {
    struct Case {
        Loop loop;
        int count;
        double seconds;
        float expected;
    };
    const Case cases[] = {
        {Loop::Restart, 3, 1.5, 0.5f}, {Loop::Restart, 2, 5, 1},
        {Loop::Yoyo, 2, 1.25, 0.75f},  {Loop::Yoyo, 2, 5, 0},
        {Loop::Yoyo, 3, 5, 1},         {Loop::Incremental, 3, 1.5, 1.5f},
        {Loop::Incremental, 3, 5, 3},  {Loop::Incremental, -1, 7.25, 7.25f},
    };
    for (const Case& c : cases) {
        value = 0;
        int steps = 0;
        auto tween =
            engine::To(Prop(), 1.0f, 1).Ease(Ease::Linear).Loops(c.count, c.loop).OnStepComplete([&] {
                ++steps;
            });
        // Steps of 0.25 s are exact in binary, so loop ends fall right on a frame: 1.25 s is five
        // frames.
        Frames(int(std::lround(c.seconds * 4)), 0.25);
        EXPECT_NEAR(value, c.expected, 1e-4) << int(c.loop) << " x" << c.count << " at " << c.seconds;
        // Counts the loop ends passed: one at 1.5 s, at most the loop count at 5 s, and seven for
        // the endless tween at 7.25 s.
        EXPECT_EQ(steps, c.count < 0 ? 7 : std::min(int(c.seconds), c.count));
        // Some cases stop in mid-loop, and their tweens would go on writing to value and steps
        // during the next case.
        tween.Kill();
    }
}

TEST_F(Tween, DelayWaitsThenReadsTheStart) {
    engine::To(Prop(), 10.0f, 1).Delay(0.5f).Ease(Ease::Linear).OnStart([&] { log.emplace_back("start"); });
    Frames(4);
    EXPECT_EQ(writes, 0);
    value = 2;
    // The delay ends at 0.5 s and the start is read only then, as 2; at 1.0 s the tween is half
    // way from 2 to 10.
    Frames(6);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_NEAR(value, 2 + 8 * 0.5f, 1e-4);
}

TEST_F(Tween, FromAndRelative) {
    value = 3;
    engine::To(Prop(), 10.0f, 1).From().Ease(Ease::Linear);
    // Frames of no length show the far end without moving time on. The 3 was read before 10 was
    // written over it, so the tween can still end there.
    engine::RunFrame(0);
    engine::RunFrame(0);
    EXPECT_EQ(value, 10);  // shown from its first update
    Frames(10);
    EXPECT_EQ(value, 3);

    engine::To(Prop(), 2.0f, 1).Relative();
    Frames(10);
    EXPECT_EQ(value, 5);
}

TEST_F(Tween, IntColourAndVectorValues) {
    int count = 0;
    QColor colour(Qt::black);
    QVector3D position;
    engine::To(engine::Field(owner(), &count), 10, 1).Ease(Ease::Linear);
    engine::To(engine::Field(owner(), &colour), QColor(255, 0, 51, 0), 1).Ease(Ease::Linear);
    engine::To(engine::Field(owner(), &position), QVector3D(2, 4, 6), 1).Ease(Ease::Linear);
    Frames(5);
    EXPECT_EQ(count, 5);
    EXPECT_NEAR(colour.redF(), 0.5, 0.01);
    EXPECT_NEAR(colour.alphaF(), 0.5, 0.01);
    EXPECT_TRUE(qFuzzyCompare(position, QVector3D(1, 2, 3)));
    Frames(5);
    EXPECT_EQ(colour, QColor(255, 0, 51, 0));
}

TEST_F(Tween, ValueRunsFromAFixedStartAndOneAxisLeavesTheOthers) {
    std::vector<int> shown;
    engine::Value(owner(), 0, 4, 1, [&](int v) { shown.push_back(v); }).Ease(Ease::Linear);
    QVector3D scale(1, 1, 1);
    engine::To(engine::AxisOf(engine::Field(owner(), &scale), engine::Axis::Y), 2.0f, 1).Ease(Ease::Linear);
    Frames(5);
    scale.setX(7);  // another writer of x, between updates
    Frames(5);
    EXPECT_EQ(shown.back(), 4);
    EXPECT_EQ(shown[4], 2);
    // The axis tween changes y alone in the vector as it stands at each write; putting back the
    // whole vector from its start would return x to 1.
    EXPECT_EQ(scale, QVector3D(7, 2, 1));
}

TEST_F(Tween, IdsKillPauseAndCompleteAcrossTweensAndCalls) {
    float fill = 1;
    int timeUp = 0;
    // A turn timer: the fill and its companion call share one id.
    engine::To(engine::Field(owner(), &fill), 0.0f, 1).Ease(Ease::Linear).Id("TimerTween").RealTime();
    engine::Delay(1, [&] { ++timeUp; }, {.owner = owner()}).Id("TimerTween");
    engine::To(Prop(), 1.0f, 10).Id("other");
    Frames(2);
    EXPECT_EQ(engine::PauseTweens("TimerTween"), 2);
    Frames(20);
    EXPECT_NEAR(fill, 0.8f, 1e-4);
    EXPECT_EQ(timeUp, 0);
    engine::TogglePauseTweens("TimerTween");
    // The 0.2 s before the pause and these 0.8 s make up the full second; the 2 s spent paused
    // count for neither.
    Frames(8);
    EXPECT_EQ(timeUp, 1);
    EXPECT_FALSE(engine::IsTweening("TimerTween"));
    EXPECT_TRUE(engine::IsTweening("other"));
    EXPECT_EQ(engine::CompleteTweens("other"), 1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(engine::KillTweens("other"), 0);
}

TEST_F(Tween, KillTweensOfFindsItsTargetAndTweensThatCarryItAsAnId) {
    int node = 0;  // stands for a model node
    QVector3D position;
    engine::Property<QVector3D> move{owner(), &node, [&] { return position; },
                                     [&](const auto& v) { position = v; }};
    engine::To(move, QVector3D(1, 0, 0), 1);
    // A second id adds to the first: the sequence is found through the node below, and is then
    // gone under its text id as well.
    engine::Sequence(owner()).AppendInterval(1).Id(&node).Id("PlayerMove");
    engine::To(Prop(), 1.0f, 1).Id("PlayerMoveNot");
    EXPECT_EQ(engine::KillTweensOf(&node), 2);
    // Ids match as whole texts, so one that merely begins with PlayerMove is left alone.
    EXPECT_TRUE(engine::IsTweening("PlayerMoveNot"));
    EXPECT_FALSE(engine::IsTweening("PlayerMove"));
    // A text and an object never match each other.
    EXPECT_FALSE(engine::TweenId("x") == engine::TweenId(static_cast<const void*>("x")));
}

// An owner that was never given would make the tween vanish unseen; one that has ended is silence.
TEST_F(Tween, AMissingOwnerThrowsAndAnEndedOneIsSilent) {
    engine::Property<float> unowned{{}, nullptr, [] { return 0.0f; }, [](const float&) {}};
    EXPECT_THROW(engine::To(unowned, 1.0f, 1), std::logic_error);
    EXPECT_THROW(engine::Delay(1, [] {}, {.owner = {}}), std::logic_error);
    EXPECT_THROW(engine::Sequence{engine::Watch()}, std::logic_error);
    engine::Lifetime ended;
    engine::Property<float> late{ended.watch(), nullptr, [] { return 0.0f; },
                                 [this](const float&) { ++writes; }};
    ended.End();
    EXPECT_FALSE(engine::To(late, 1.0f, 1).IsActive());
    Frames(2);
    EXPECT_EQ(writes, 0);
}

TEST_F(Tween, EndlessTweensCompleteAtTheEndOfTheirLoop) {
    auto spin = engine::To(Prop(), 1.0f, 1).Ease(Ease::Linear).Loops(engine::kForever, Loop::Incremental);
    Frames(25);
    spin.Complete();
    // At 2.5 s the third loop is under way, and its end is at 3.
    EXPECT_NEAR(value, 3, 1e-4);
    EXPECT_FALSE(spin.IsActive());
}

}  // namespace
