#pragma once
// The frame loop: every per-frame service registers a step in one phase; the window's loop, the headless
// game and the simulator all drive frames through RunFrame, so they run the same code in the same order.
#include <functional>

namespace engine {

// The steps of one frame, in the order RunFrame runs them.
enum class FramePhase {
    Services,    // completions queued by outside services and other threads
    Start,       // Start of behaviours created since the last frame
    Update,      // Update of every enabled behaviour
    Timeline,    // routines, delayed calls and tweens, in order of creation
    LateUpdate,  // LateUpdate of every enabled behaviour
    EndOfFrame,  // destruction of what was destroyed during the frame
    Count
};

// Adds a step that runs once in every frame, in the given phase, after the steps registered before it.
void OnEveryFrame(FramePhase phase, std::function<void()> step);

// Runs fn on the main thread at the start of the next frame. Safe to call from any thread.
void QueueToNextFrame(std::function<void()> fn);

// Advances the clock by realSeconds of real time and runs one frame. Main thread only; not re-entrant.
void RunFrame(double realSeconds);

}  // namespace engine
