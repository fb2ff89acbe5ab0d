/*
 * Runs a frame as a fixed sequence: the clock advances, queued functions run, then each phase's
 * steps run in order of registration. Queued functions and steps therefore see the new frame's
 * time. The mutex guards only the queue, not the phase lists.
 */
#include "engine/core/frame.h"

#include <array>
#include <cassert>
#include <mutex>
#include <vector>

#include "engine/core/clock.h"

namespace engine {
namespace {

std::array<std::vector<std::function<void()>>, size_t(FramePhase::Count)>& Phases() {
    static std::array<std::vector<std::function<void()>>, size_t(FramePhase::Count)> phases;
    return phases;
}

std::mutex queueMutex;
std::vector<std::function<void()>> queued;
bool inFrame = false;

void RunQueued() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(queueMutex);
        // Swapped out so that the functions run without the lock: one that calls QueueToNextFrame
        // does not deadlock, and what it adds waits for the next frame.
        due.swap(queued);
    }
    for (auto& fn : due) fn();
}

}  // namespace

void OnEveryFrame(FramePhase phase, std::function<void()> step) {
    Phases()[size_t(phase)].push_back(std::move(step));
}

void QueueToNextFrame(std::function<void()> fn) {
    std::lock_guard lock(queueMutex);
    queued.push_back(std::move(fn));
}

void RunFrame(double realSeconds) {
    assert(!inFrame && "RunFrame is not re-entrant");
    inFrame = true;
    clock().Advance(realSeconds);
    RunQueued();
    for (auto& phase : Phases()) {
        // A step may register further steps; index so that growth does not invalidate the walk.
        for (size_t i = 0; i < phase.size(); ++i) phase[i]();
    }
    inFrame = false;
}

}  // namespace engine
