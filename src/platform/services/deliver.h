#pragma once
// How an embedded provider answers a call: the fault plan is asked first, then the work runs and its result
// reaches the caller on the next frame. A fault means the work never happened; a provider that is gone by
// then answers nothing.
#include <string>

#include "engine/core/frame.h"
#include "engine/core/lifetime.h"
#include "platform/services/faults.h"
#include "platform/services/result.h"

namespace platform {

template <class T, class Work>
void Deliver(FaultPlan& faults, const engine::Watch& provider, Service service, const std::string& call,
             Completion<T> done, Work work) {
    auto hit = faults.Take(service, call);
    auto answer = [provider, done = std::move(done), work = std::move(work)](Result<T> injected,
                                                                             bool doWork) mutable {
        engine::QueueToNextFrame([provider, done = std::move(done), work = std::move(work),
                                  injected = std::move(injected), doWork]() mutable {
            if (!provider) return;
            Result<T> result = doWork ? work() : std::move(injected);
            if (done) done(std::move(result));
        });
    };
    switch (hit.fault) {
        case Fault::None: answer({}, true); break;
        case Fault::Fail: answer(Result<T>::Failure(hit.message), false); break;
        case Fault::Cancel: answer(Result<T>::Cancel(), false); break;
        case Fault::Stall: faults.Hold([answer = std::move(answer)]() mutable { answer({}, true); }); break;
    }
}

// The completion, moved to the next frame; silent if the provider is gone by then.
template <class T>
Completion<T> OnNextFrame(const engine::Watch& provider, Completion<T> done) {
    return [provider, done = std::move(done)](Result<T> result) {
        engine::QueueToNextFrame([provider, done, result = std::move(result)] {
            if (provider && done) done(result);
        });
    };
}

// For calls that ask the player first: `ask(reply)` runs unless a fault answers instead, and whatever it
// replies reaches the caller on the next frame. A stalled call asks once it is released.
template <class T, class Ask>
void AskThenDeliver(FaultPlan& faults, engine::Watch provider, Service service, const std::string& call,
                    Completion<T> done, Ask ask) {
    Completion<T> reply = OnNextFrame<T>(provider, std::move(done));
    auto hit = faults.Take(service, call);
    switch (hit.fault) {
        case Fault::None: ask(std::move(reply)); break;
        case Fault::Fail: reply(Result<T>::Failure(hit.message)); break;
        case Fault::Cancel: reply(Result<T>::Cancel()); break;
        case Fault::Stall:
            faults.Hold([provider, reply, ask]() mutable {
                if (provider) ask(std::move(reply));
            });
            break;
    }
}

}  // namespace platform
