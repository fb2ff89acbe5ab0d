#pragma once
// The sweep shine of buttons and panels: "_ShineLocation" moved linearly from one end to the other, again
// and again without end, after a first delay. Any earlier tween of the same effect is killed first.
#include "engine/runtime/controls.h"

namespace signin {

struct ShineLoop {
    float from = 0, to = 1;
    float delay = 0, duration = 1;
    QString id;
    bool realTime = false;  // goes on at time scale 0
};

void StartShineLoop(const engine::Watch& owner, const engine::ShaderValues& effect, const ShineLoop& loop);

// The buttons' shine: any tween of the id killed, then 0 to 1 over 1 s after 1 s, on real time.
void StartButtonShine(const engine::Watch& owner, const engine::ShaderValues& effect, const char* id);

// From `from` to `to` (0 to 1 by default) on game time.
void StartShine(const engine::Watch& owner, const engine::ShaderValues& effect, float delay, float duration,
                const QString& id = {}, float from = 0, float to = 1);

}  // namespace signin
