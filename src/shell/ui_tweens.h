#pragma once
// Tweenable values that the 2D handles do not offer themselves: a group's alpha (not its item's opacity) and
// a slider's value. Each write checks that the item still lives.
#include "engine/runtime/controls.h"
#include "engine/time/tween_value.h"

namespace shell {

engine::Property<float> GroupAlpha(engine::Watch owner, engine::Group group);
engine::Property<float> SliderValue(engine::Watch owner, engine::Slider slider);

}  // namespace shell
