/*
 * Turns elapsed seconds into a playhead position, a loop and an eased fraction, and hands those to
 * the kind's Apply. Step and Complete both go through Goto, which alone starts the tween, shows
 * values and fires the progress callbacks. A callback may kill the tween or end its owner, so Goto
 * checks Live after each one before it goes on.
 */
#include "engine/time/tween_core.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

void TweenCore::Step(double realSeconds, double gameSeconds) {
    if (paused || finished || nested) return;
    Goto(position + (realTime ? realSeconds : gameSeconds));
}

double TweenCore::FullDuration() const {
    // Tested before the endless case, so a zero duration ends after its delay even with kForever.
    if (duration <= 0) return delay;
    if (loops < 0) return kEndless;
    return delay + double(duration) * std::max(loops, 1);
}

double TweenCore::CyclesPerPlay() const {
    const int count = std::max(loops, 1);
    switch (loopType) {
        case Loop::Restart: return 1;
        // An even number of yoyo loops ends where it began and moves the value on by nothing; an
        // odd number moves it by one change.
        case Loop::Yoyo: return count % 2;
        case Loop::Incremental: return count;
    }
    return 1;
}

double TweenCore::Cycles(int loop, double carry) const {
    return carry * CyclesPerPlay() + (loopType == Loop::Incremental ? loop : 0);
}

TweenCore::Place TweenCore::Locate(double sinceDelay) const {
    const int count = std::max(loops, 1);
    if (duration <= 0) return {count - 1, loopType == Loop::Yoyo && count % 2 == 0 ? 0.0 : 1.0, count};
    const double t = std::max(sinceDelay, 0.0);
    if (loops >= 0 && t >= double(duration) * count - kTimeEpsilon) {
        const bool backwards = loopType == Loop::Yoyo && count % 2 == 0;
        return {count - 1, backwards ? 0.0 : 1.0, count};
    }
    const int loop = int(std::floor(t / duration));
    double fraction = (t - double(loop) * duration) / duration;
    if (loopType == Loop::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    return {loop, fraction, loop};
}

void TweenCore::Goto(double pos, double carry) {
    if (!Live()) return;
    const double full = FullDuration();
    position = std::clamp(pos, 0.0, full);
    if (!started) {
        if (position < delay - kTimeEpsilon) return;
        started = true;
        Begin();
        if (!Call(onStart)) return;
    }
    const Place at = Locate(position - delay);
    Apply(Eased(at.fraction), at.loop, Cycles(at.loop, carry));
    if (!Live() || !Call(onUpdate)) return;
    // One long step can pass several loops: with a duration of 1, going from 0.5 to 3.2 fires this
    // three times.
    while (loopsDone < at.completedLoops) {
        ++loopsDone;
        if (!Call(onStepComplete)) return;
    }
    if (position >= full - kTimeEpsilon && !reachedEnd) {
        reachedEnd = true;
        // Finishing first makes a Kill from inside onComplete do nothing. A nested tween stays
        // unfinished so that its parent can rewind and replay it.
        if (!nested) Finish();
        Call(onComplete);
        if (!nested) Remove();
    }
}

void TweenCore::Rewind(double carry) {
    if (!started || !Live()) return;
    position = 0;
    loopsDone = 0;
    reachedEnd = false;
    RewindValues(Cycles(0, carry));
}

void TweenCore::Complete() {
    if (finished || nested || completing) return;
    completing = true;
    // An endless tween completes at the end of the loop it is in.
    if (loops < 0) {
        // With a duration of 2 and 5 seconds played, floor(2.5) + 1 gives 3 loops, so the tween
        // ends at 6.
        loops = duration <= 0 ? 1 : int(std::floor(std::max(position - delay, 0.0) / duration)) + 1;
    }
    Goto(FullDuration());
}

void TweenCore::Kill(bool complete) {
    if (finished) return;
    if (complete) Complete();
    // Read after Complete, whose callbacks may have ended the owner; onKill must not run then.
    const bool alive = OwnerAlive();
    Finish();
    Remove();
    if (alive && onKill) onKill();
}

void TweenCore::Finish() {
    finished = true;
}

void TweenCore::MakeNested() {
    nested = true;
    Remove();
}

bool TweenCore::HasId(const TweenId& id) const {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool TweenCore::IsOf(const void* object) const {
    return object != nullptr && (target == object || HasId(TweenId(object)));
}

double TweenCore::Eased(double fraction) const {
    if (ease.kind == Ease::Linear && !ease.custom) return fraction;
    return ease(float(fraction));
}

bool TweenCore::Call(const std::function<void()>& fn) {
    if (fn) fn();
    return Live();
}

}  // namespace engine::detail
