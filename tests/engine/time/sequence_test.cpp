/*
 * Steps engine::Sequence through frames and compares tweened values and logged callbacks with
 * times worked out by hand. Move makes a relative, linear tween of the shared x, and Mark makes a
 * callback that logs its text with the current tick count. Tick advances that count along with the
 * frame loop, so a test that checks logged times must step through Tick and not through RunFrame
 * alone. The last test uses random steps instead and derives what it expects from the loop type.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/data/random.h"
#include "engine/time/tween.h"
#include "time_fixture.h"

namespace {

using engine::Ease;
using engine::Loop;

// Has the same name as engine::Sequence, so the tests must write engine:: to reach the class under
// test.
class Sequence : public TimeTest {
protected:
    engine::Tween Move(float by, float seconds) {
        return engine::To(engine::Field(owner(), &x), by, seconds).Relative().Ease(Ease::Linear);
    }
    // Logs a text with the time since the sequence began, in tenths of a second.
    std::function<void()> Mark(const std::string& text) {
        return [this, text] { log.push_back(text + "@" + std::to_string(tenths)); };
    }
    void Tick(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted before the frame runs, so a callback fired in the first frame logs 1 and not
            // 0.
            ++tenths;
            engine::RunFrame(0.1);
        }
    }
    float x = 0;
    int tenths = 0;
};

TEST_F(Sequence, AppendJoinInsertIntervalsAndCallbacksKeepTheirTimes) {
    float y = 0, z = 0;
    // Append goes to the end, Join starts together with the step before it, and Insert takes a
    // time of its own. The first move fills 0 to 0.5 with y beside it until 0.3, the interval
    // reaches 0.7 where the callback sits, and the second move ends at 1.0. The inserted steps lie
    // within that span and leave the length alone.
    engine::Sequence seq(owner());
    seq.Append(Move(1, 0.5f).OnStart(Mark("a")))
        .Join(engine::To(engine::Field(owner(), &y), 2.0f, 0.3f).OnComplete(Mark("joined")))
        .AppendInterval(0.2f)
        .AppendCallback(Mark("callback"))
        .Append(Move(1, 0.3f).OnComplete(Mark("b")))
        .InsertCallback(0.1f, Mark("inserted"))
        .Insert(0, engine::To(engine::Field(owner(), &z), 10.0f, 0.2f).OnComplete(Mark("c")))
        .OnComplete(Mark("done"));
    EXPECT_FLOAT_EQ(seq.Length(), 1.0f);
    Tick(12);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "inserted@1", "c@2", "joined@3", "callback@7", "b@10",
                                             "done@10"}));
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 10);
}

// Relative steps read their start when the sequence reaches them, and a restart puts each back.
TEST_F(Sequence, RelativeStepsFollowEachOtherAndRestartLoopsRewind) {
    auto shake = engine::Sequence(owner())
                     .Append(Move(1, 0.2f))
                     .Append(Move(-1, 0.2f))
                     .Append(Move(-1, 0.2f))
                     .Append(Move(1, 0.2f))
                     .Loops(engine::kForever);
    Tick(3);
    EXPECT_NEAR(x, 0.5f, 1e-4);
    Tick(4);
    EXPECT_NEAR(x, -0.5f, 1e-4);
    // At 2.0 s two loops of 0.8 s are over and the third stands at 0.4, where its first two moves
    // have cancelled out.
    Tick(13);
    EXPECT_NEAR(x, 0, 1e-4);
    shake.Kill();

    // Up, pause, down, pause: each loop starts again from the bottom.
    x = 0;
    engine::Sequence(owner()).Append(Move(3, 0.3f)).AppendInterval(0.1f).Append(Move(-3, 0.2f)).Loops(3);
    Tick(3);
    EXPECT_NEAR(x, 3, 1e-4);
    Tick(4);
    EXPECT_NEAR(x, 1, 1e-4);  // 0.1 s into the second loop
    Tick(20);
    EXPECT_NEAR(x, 0, 1e-4);
}

TEST_F(Sequence, LoopsWithCallbacksFireEveryLoopEvenInOneLongFrame) {
    int shines = 0;
    engine::Sequence(owner()).AppendInterval(1).AppendCallback([&] { ++shines; }).Loops(5).RealTime();
    engine::clock().SetTimeScale(0);
    // This one frame crosses the loop ends at 1, 2 and 3 s. The next has time for ten more but
    // stops at the fifth loop.
    engine::RunFrame(3.5);
    EXPECT_EQ(shines, 3);
    engine::RunFrame(10);
    EXPECT_EQ(shines, 5);
}

TEST_F(Sequence, YoyoPlaysBackwardsAndIncrementalCarriesOn) {
    engine::Sequence(owner())
        .Append(Move(2, 0.2f))
        .AppendCallback(Mark("top"))
        .Append(Move(2, 0.2f))
        .Loops(2, Loop::Yoyo);
    Tick(3);
    EXPECT_NEAR(x, 3, 1e-4);
    Tick(2);
    EXPECT_NEAR(x, 3, 1e-4);  // 0.1 s back from the end
    Tick(3);
    EXPECT_NEAR(x, 0, 1e-4);
    // The way back starts at 0.4 s and meets the callback 0.2 s later, hence the second entry at
    // 6.
    EXPECT_EQ(log, (std::vector<std::string>{"top@2", "top@6"}));

    // A turn of -360 degrees relative to the start, each loop adding to the last.
    QVector3D euler;
    engine::Sequence(owner())
        .Append(engine::Rotate(engine::Field(owner(), &euler), {0, 0, -360}, 1).Relative().Ease(Ease::Linear))
        .Loops(engine::kForever, Loop::Incremental);
    Tick(25);
    EXPECT_NEAR(euler.z(), -900, 1e-2);
}

TEST_F(Sequence, NestedSequencesPlayInsideTheirParent) {
    engine::Sequence inner(owner());
    // The inner sequence lasts 0.2 s and fills 0.3 to 0.5 of its parent, so its closing callback
    // logs 5 and the last move ends at 0.7.
    inner.Append(Move(1, 0.2f)).AppendCallback(Mark("inner"));
    engine::Sequence(owner())
        .AppendInterval(0.3f)
        .Append(inner)
        .Append(Move(1, 0.2f))
        .OnComplete(Mark("outer"));
    Tick(4);
    EXPECT_NEAR(x, 0.5f, 1e-4);
    Tick(4);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"inner@5", "outer@7"}));
}

TEST_F(Sequence, KilledFromItsOwnCallbackAndChildrenWhoseOwnerEndedAreLeftOut) {
    auto node = std::make_unique<engine::Lifetime>();
    float other = 0;
    int writes = 0;
    engine::Property<float> prop{node->watch(), nullptr, [&] { return other; },
                                 [&](const float& v) {
                                     other = v;
                                     ++writes;
                                 }};
    engine::Sequence seq(owner());
    // The kill comes at 0.4 s, so the move of 5 appended after this callback never gets to run.
    seq.Append(engine::To(prop, 1.0f, 0.2f)).Append(Move(1, 0.2f)).AppendCallback([&] { seq.Kill(); });
    seq.Append(Move(5, 1));
    Tick(1);
    // Ends the owner of the first child after its one write; the sequence itself has another owner
    // and goes on to its second move.
    node.reset();
    Tick(4);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(x, 1);
    Tick(5);
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequence, ChangingOneThatBeganOrAddingABegunTweenThrows) {
    engine::Sequence seq(owner());
    seq.AppendInterval(1);
    auto loose = Move(1, 1);
    // One frame begins both the sequence and the loose tween, and from then on neither can be
    // changed or added.
    Tick(1);
    EXPECT_THROW(seq.AppendInterval(1), std::logic_error);
    engine::Sequence other(owner());
    EXPECT_THROW(other.Append(loose), std::logic_error);
    EXPECT_THROW(other.Append(Move(1, 1).Loops(engine::kForever)), std::logic_error);
    EXPECT_THROW(other.Append(other), std::logic_error);
    EXPECT_THROW(engine::Sequence().Append(Move(1, 1)), std::logic_error);
}

TEST_F(Sequence, PrependPutsTweensAndIntervalsFirst) {
    engine::Sequence(owner())
        .Append(Move(1, 0.2f).OnStart(Mark("second")))
        .Prepend(Move(1, 0.1f).OnStart(Mark("first")))
        .PrependInterval(0.2f);
    // Each prepend pushes back what is already there: the interval fills 0 to 0.2, the move
    // prepended before it 0.2 to 0.3, and the original move 0.3 to 0.5.
    Tick(6);
    EXPECT_EQ(log, (std::vector<std::string>{"first@2", "second@3"}));
    EXPECT_EQ(x, 2);
}

}  // namespace

namespace {

// Random sequences of moves and callbacks, stepped by random frames: whatever the frames, every callback
// runs once a loop in the order of its time, and each value ends where its loop type says.
TEST_F(Sequence, RandomSequencesKeepTheirCallbacksInOrderAndEndWhereTheirLoopsSay) {
    engine::Random random(11);
    for (int run = 0; run < 60; ++run) {
        const Loop loop = Loop(random.Range(0, 3));
        const int loops = random.Range(1, 5);
        // The moves keep pointers to these elements, so the vector must not grow. Each move has
        // its own element, so overlapping moves never compete.
        std::vector<float> values(6, 0), changes(6);
        std::vector<std::pair<float, int>> calls;  // (time, index) of every callback, as it ran
        std::vector<float> callTimes;
        engine::Sequence seq(owner());
        for (size_t i = 0; i < values.size(); ++i) {
            changes[i] = random.Range(-5.0f, 5.0f);
            auto move = engine::To(engine::Field(owner(), &values[i]), changes[i], random.Range(0.0f, 0.6f))
                            .Relative()
                            .Ease(Ease::InOutCubic);
            switch (random.Range(0, 3)) {
                case 0: seq.Append(move); break;
                case 1: seq.Join(move); break;
                default: seq.Insert(random.Range(0.0f, 1.0f), move); break;
            }
            const float at = random.Range(0.0f, 1.5f);
            const int index = int(callTimes.size());
            callTimes.push_back(at);
            seq.InsertCallback(at, [&calls, at, index] { calls.emplace_back(at, index); });
        }
        seq.Loops(loops, loop);
        const float length = seq.Length();
        while (seq.IsActive()) engine::RunFrame(random.Range(0.01f, 0.5f));

        // A yoyo turns on its ends: a callback there runs once at each turn, not once a leg.
        size_t expectedCalls = 0;
        for (float at : callTimes) {
            const bool turn = loop == Loop::Yoyo && (at == 0 || at == length);
            // With three yoyo legs, time 0 is met at the start and at the turn from leg 2 to leg
            // 3: 1 + 3 / 2 = 2. The far end is met after legs 1 and 3: (3 + 1) / 2 = 2.
            expectedCalls += !turn ? loops : at == 0 ? 1 + loops / 2 : (loops + 1) / 2;
        }
        ASSERT_EQ(calls.size(), expectedCalls) << run;
        // Times rise through each loop (and fall through each backward leg): the direction changes only
        // where a loop begins.
        int turns = 0, direction = 0;
        for (size_t i = 1; i < calls.size(); ++i) {
            const float step = calls[i].first - calls[i - 1].first;
            const int now = step > 0 ? 1 : step < 0 ? -1 : 0;
            // Callbacks that share a time show no direction, so the last known one is kept.
            if (now == 0) continue;
            if (loop != Loop::Yoyo && now < 0) ++turns;
            if (loop == Loop::Yoyo && direction != 0 && now != direction) ++turns;
            direction = now;
        }
        EXPECT_LE(turns, loops - 1) << run;
        for (size_t i = 0; i < values.size(); ++i) {
            // Values start at 0, so a restart ends on one change and an incremental loop on one
            // per loop. A yoyo ends on the change after an odd number of legs and back at 0 after
            // an even one.
            const float expected = loop == Loop::Restart       ? changes[i]
                                   : loop == Loop::Incremental ? changes[i] * float(loops)
                                                               : changes[i] * float(loops % 2);
            EXPECT_NEAR(values[i], expected, 1e-3) << run << " value " << i << " loop " << int(loop);
        }
    }
}

}  // namespace
