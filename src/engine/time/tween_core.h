#pragma once
// The playhead shared by every tween, delayed call and sequence: delay, duration, loops, easing, callbacks
// and ids. A kind only says how to read its start (Begin) and what to show at a point (Apply).
#include <functional>
#include <limits>
#include <vector>

#include "engine/time/ease.h"
#include "engine/time/timeline.h"
#include "engine/time/tween_id.h"

namespace engine {

// How a looping tween repeats: from its start, back and forth, or onwards from where the last loop ended.
enum class Loop { Restart, Yoyo, Incremental };
// A loop count for tweens that repeat until they are killed.
inline constexpr int kForever = -1;

namespace detail {

class TweenCore : public TimelineItem {
public:
    using TimelineItem::TimelineItem;

    // Settings, written by the handles while the tween is being built.
    EaseCurve ease = Ease::OutQuad;
    float delay = 0;
    float duration = 0;
    int loops = 1;
    Loop loopType = Loop::Restart;
    bool realTime = false;
    bool paused = false;
    bool relative = false;
    bool from = false;
    const void* target = nullptr;
    std::vector<TweenId> ids;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    void Step(double realSeconds, double gameSeconds) override;

    // Seconds from the start to the end, delay included; infinite for endless loops.
    double FullDuration() const;
    // Moves the playhead to pos seconds from the start and shows that point. carry counts the full plays
    // an incremental parent has completed, each of which moves this tween on by its whole change.
    void Goto(double pos, double carry = 0);
    // Back to the start value without any callback; a restarting parent does this before its next loop.
    void Rewind(double carry);
    void Complete();
    void Kill(bool complete);

    bool Live() const { return !finished && OwnerAlive(); }
    bool Started() const { return started; }
    bool Finished() const { return finished; }
    bool HasId(const TweenId& id) const;
    bool IsOf(const void* object) const;

    // A sequence owns its children: they leave the timeline and are driven by it alone.
    void MakeNested();
    bool Nested() const { return nested; }

protected:
    // Reads the start value; runs when the delay is over, at the tween's first update.
    virtual void Begin() {}
    // Shows the point where progress is `eased` within loop `loop`, moved on by `cycles` whole changes.
    virtual void Apply(double eased, int loop, double cycles) = 0;
    // Shows the start again, for Rewind.
    virtual void RewindValues(double cycles) { Apply(Eased(0), 0, cycles); }
    // Whole changes that one full play moves the value on by, as seen by an incremental parent.
    double CyclesPerPlay() const;
    double Cycles(int loop, double carry) const;
    // Runs a callback; false when the tween ended or lost its owner during it.
    bool Call(const std::function<void()>& fn);
    // Eased progress; linear keeps full precision, which a long sequence needs to meet its callbacks.
    double Eased(double fraction) const;

private:
    struct Place {
        int loop;
        double fraction;
        int completedLoops;
    };
    Place Locate(double sinceDelay) const;
    void Finish();

    double position = 0;
    int loopsDone = 0;
    bool started = false;
    bool finished = false;
    bool reachedEnd = false;
    bool completing = false;
    bool nested = false;
};

inline constexpr double kEndless = std::numeric_limits<double>::infinity();

}  // namespace detail
}  // namespace engine
