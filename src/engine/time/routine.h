#pragma once
// Routines: C++20 coroutines on the one timeline (see timeline.h), for procedures that wait.
//
//     engine::Routine CoinCounter::CountUp(int target) {
//         while (shown < target) {
//             coinText.SetText(++shown);
//             co_await engine::GameTime(0.1f);       // game time: stops while the time scale is 0
//         }
//         co_await engine::RealTime(1);               // real time: goes on at time scale 0
//         co_await engine::Until([this] { return popupClosed; });
//         co_await FlyCoins();                         // another routine, run to its end
//         co_await engine::Finished(seq);              // a tween or sequence, until it ends or dies
//     }
//     engine::RoutineHandle counting = engine::Start(watch(), CountUp(40));   // behaviours: StartRoutine
//     counting.Stop();
//
// A routine runs at once up to its first wait; from then on it is resumed in the Timeline phase, in the
// order routines, tweens and calls were made. A wait made during a frame is first checked in the next
// frame, so every wait lasts at least one frame except Until and While whose condition already holds, and
// Frames(0). A routine dies silently when its owner ends, and one that ends or is stopped frees its frame
// at once (a routine that stops itself goes on to its next wait, then is freed). An exception that escapes
// a routine ends the program with its message: nothing above could handle it.
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/time/timeline.h"
#include "engine/time/tween_handle.h"

namespace engine {

namespace detail {
class RoutineRun;
}
class RoutineHandle;

class Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ToCaller {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    if (h.promise().caller) return h.promise().caller;
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ToCaller{};
        }
        void return_void() {}
        [[noreturn]] void unhandled_exception();

        detail::RoutineRun* run = nullptr;
        // The routine that awaits this one, resumed when it ends.
        std::coroutine_handle<> caller;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Awaiting a routine runs it inside the caller, which goes on when it ends.
    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) noexcept;
    void await_resume() const noexcept {}

private:
    friend class detail::RoutineRun;
    friend RoutineHandle Start(Watch owner, Routine routine);
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}
    std::coroutine_handle<promise_type> handle;
};

// What a routine waits for; made by the functions below.
class Wait {
public:
    enum class Kind { Seconds, Frames, Condition };
    Wait(Kind kind, Timing clock, double amount, std::function<bool()> ready = {})
        : kind(kind), clock(clock), amount(amount), ready(std::move(ready)) {}

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine);
    void await_resume() const noexcept {}

private:
    friend class detail::RoutineRun;
    Kind kind;
    Timing clock;
    double amount;
    std::function<bool()> ready;
};

Wait GameTime(float seconds);
Wait RealTime(float seconds);
Wait NextFrame();
Wait Frames(int count);
// Until the condition holds; checked now, then once a frame.
Wait Until(std::function<bool()> condition);
// As long as the condition holds; checked now, then once a frame.
Wait While(std::function<bool()> condition);
// Until the tween or sequence ends, is killed or loses its owner.
Wait Finished(Tween tween);

class RoutineHandle {
public:
    RoutineHandle() = default;
    // Ends the routine and frees its frame; nothing of it runs again.
    void Stop() const;
    // True until it ends, is stopped or loses its owner.
    bool Running() const;

private:
    friend RoutineHandle Start(Watch owner, Routine routine);
    explicit RoutineHandle(std::weak_ptr<detail::RoutineRun> run) : run(std::move(run)) {}
    std::weak_ptr<detail::RoutineRun> run;
};

// Runs a routine that dies silently with its owner.
RoutineHandle Start(Watch owner, Routine routine);

}  // namespace engine
