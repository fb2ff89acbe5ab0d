#pragma once
// Tweenable properties of the 2D handles, for the shell's transitions. Each write checks that the item still
// lives, so a tween outliving its item by a frame writes nothing.
#include "engine/runtime/controls.h"
#include "engine/time/tween_value.h"

namespace shell {

engine::Property<float> GroupAlpha(engine::Watch owner, engine::Group group);
engine::Property<float> WidgetAlpha(engine::Watch owner, engine::Widget widget);
engine::Property<float> AnchoredX(engine::Watch owner, engine::Widget widget);
engine::Property<float> AnchoredY(engine::Watch owner, engine::Widget widget);
engine::Property<float> Rotation(engine::Watch owner, engine::Widget widget);
engine::Property<float> Scale(engine::Watch owner, engine::Widget widget);
engine::Property<float> SliderValue(engine::Watch owner, engine::Slider slider);
engine::Property<QColor> PictureColor(engine::Watch owner, engine::Picture picture);

}  // namespace shell
