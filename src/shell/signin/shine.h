#pragma once
// The sweep shine of the sign-in and profile screens: "_ShineLocation" from 0 to 1 (or between the values
// given), linear, again and again without end, after a first delay.
#include "engine/runtime/controls.h"

namespace signin {

void StartShine(const engine::Watch& owner, const engine::ShaderValues& effect, float delay, float duration,
                const QString& id = {}, float from = 0, float to = 1);

}  // namespace signin
