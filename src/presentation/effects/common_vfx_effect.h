#pragma once
// The small effect operations that many effects share: a named shader value set or moved over time, a
// picture's alpha faded, slow motion and its end. None keeps a handle on what it starts, so a second call on
// the same value runs beside the first. Tweens run on game time; the delays said to be real ignore it.
#include "engine/runtime/controls.h"
#include "engine/time/tween.h"

namespace CommonVfxEffect {

// A shader value of the kit's effect ("_ShineLocation") set at once.
void SetCustomMatPara(const engine::ShaderValues& mat, const char* matPara, float val);
// Set to `fromVal` at once, then moved linearly to `toVal` over `lerpSpeed` seconds (at once for 0).
engine::Tween LerpCustomMatPara(const engine::ShaderValues& mat, const char* matPara, float fromVal,
                                float toVal, float lerpSpeed);
// The value as a tweenable property, owned by the item's node.
engine::Property<float> MatPara(const engine::ShaderValues& mat, const char* matPara);
// Keeps the colour, sets the alpha to `fromVal` at once and moves it linearly to `toVal`.
engine::Tween LerpImageAlpha(const engine::Widget& image, float fromVal, float toVal, float lerpSpeed);
// Adds to a rect's size at once.
void ChangeRectTran(const engine::Widget& rect, float x, float y);
// Slows (or speeds) the game; with `resetTimeScale` the match speed returns after real seconds.
void SlowMotion(float timeScaleVal, bool resetTimeScale, float durationToReset);
void ResetSlowmo();

}  // namespace CommonVfxEffect
