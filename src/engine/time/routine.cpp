/*
 * Runs coroutines as timeline items. Start wraps a routine in a run that owns its frame, enlists
 * it and resumes it up to its first wait; the wait registers itself with the run through the
 * promise, and later steps test it and resume the coroutine that made it. An awaited routine
 * inherits its caller's run, so a whole chain of nested routines is one item with one pending
 * wait.
 */
#include "engine/time/routine.h"

#include <QtGlobal>
#include <exception>
#include <stdexcept>

#include "engine/core/clock.h"

namespace engine {
namespace detail {

// The routine's place on the timeline: it owns the outermost frame and knows what the innermost awaits.
class RoutineRun : public TimelineItem {
public:
    RoutineRun(Watch owner, Routine routine) : TimelineItem(std::move(owner)), root(std::move(routine)) {
        // Must be set before the first resume, since the first wait reaches the run through this
        // pointer.
        root.handle.promise().run = this;
    }

    void Begin() { Resume(root.handle); }

    void Await(const Wait& wait, std::coroutine_handle<> routine) {
        waiting = routine;
        kind = wait.kind;
        clock = wait.clock;
        remaining = wait.amount;
        ready = wait.ready;
        waitFrame = engine::clock().Frame();
    }

    void Step(double realSeconds, double gameSeconds) override {
        // A wait made in frame 10 is not counted down in frame 10: NextFrame starts with 1
        // remaining, drops to 0 in frame 11 and resumes there.
        if (!waiting || engine::clock().Frame() <= waitFrame) return;
        switch (kind) {
            case Wait::Kind::Seconds:
                remaining -= clock == Timing::Real ? realSeconds : gameSeconds;
                if (remaining > kTimeEpsilon) return;
                break;
            case Wait::Kind::Frames:
                if (--remaining > 0) return;
                break;
            case Wait::Kind::Condition:
                if (!ready()) return;
                break;
        }
        // Emptied before resuming, because the routine normally registers its next wait during the
        // resume and clearing afterwards would wipe it.
        Resume(std::exchange(waiting, {}));
    }

    void Release() override { Stop(); }

    void Stop() {
        Remove();
        waiting = {};
        // Destroying a coroutine that is not suspended is undefined, so a routine that stops
        // itself is only marked removed here; Resume calls Stop again once control is back.
        // Awaited routines held in the root's frame are destroyed with it.
        if (!running) root = Routine(nullptr);
    }

    bool Running() const { return !Removed() && OwnerAlive(); }

private:
    void Resume(std::coroutine_handle<> routine) {
        running = true;
        routine.resume();
        running = false;
        if (Removed() || root.handle.done()) Stop();
    }

    Routine root;
    std::coroutine_handle<> waiting;
    Wait::Kind kind = Wait::Kind::Frames;
    Timing clock = Timing::Game;
    double remaining = 0;
    std::function<bool()> ready;
    long long waitFrame = 0;
    bool running = false;
};

}  // namespace detail

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        qCritical("A routine failed: %s", error.what());
    } catch (...) {
        qCritical("A routine failed with an exception that is not a std::exception");
    }
    std::terminate();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> caller) noexcept {
    // The run is handed down before the inner routine starts, so its waits land on the same item.
    // Returning the handle makes it run straight away, and the stored caller is what its final
    // suspend resumes.
    handle.promise().run = caller.promise().run;
    handle.promise().caller = caller;
    return handle;
}

bool Wait::await_ready() const {
    switch (kind) {
        // Even zero seconds suspends, so GameTime(0) still waits for a later frame.
        case Kind::Seconds: return false;
        case Kind::Frames: return amount <= 0;
        case Kind::Condition: return ready();
    }
    return false;
}

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
    routine.promise().run->Await(*this, routine);
}

Wait GameTime(float seconds) {
    return {Wait::Kind::Seconds, Timing::Game, seconds};
}

Wait RealTime(float seconds) {
    return {Wait::Kind::Seconds, Timing::Real, seconds};
}

Wait NextFrame() {
    return {Wait::Kind::Frames, Timing::Game, 1};
}

Wait Frames(int count) {
    return {Wait::Kind::Frames, Timing::Game, double(count)};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, Timing::Game, 0, std::move(condition)};
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

Wait Finished(Tween tween) {
    return Until([tween = std::move(tween)] { return !tween.IsActive(); });
}

void RoutineHandle::Stop() const {
    if (auto r = run.lock()) r->Stop();
}

bool RoutineHandle::Running() const {
    auto r = run.lock();
    return r && r->Running();
}

RoutineHandle Start(Watch owner, Routine routine) {
    if (!routine.handle) return {};
    auto run = std::make_shared<detail::RoutineRun>(std::move(owner), std::move(routine));
    // Enlisted before it begins, so it is on the timeline ahead of whatever its first stretch adds
    // there.
    detail::Enlist(run);
    if (run->OwnerAlive()) {
        run->Begin();
    } else {
        // With the owner already gone, the body never runs and its frame is freed at once.
        run->Stop();
    }
    return RoutineHandle(run);
}

}  // namespace engine
