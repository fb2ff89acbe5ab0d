/*
 * Sets or tweens shader values, fades images, resizes rects and changes the clock's time scale. A
 * shader tween writes its start value first and then runs through the property from MatPara, which
 * tests the item again at each read and write. The lerps give back an empty tween when there is no
 * item to move.
 */
#include "presentation/effects/common_vfx_effect.h"

#include "core/constant_vars.h"
#include "engine/core/clock.h"
#include "engine/time/delay.h"

namespace CommonVfxEffect {

void SetCustomMatPara(const engine::ShaderValues& mat, const char* matPara, float val) {
    if (mat) mat.Set(matPara, val);
}

engine::Property<float> MatPara(const engine::ShaderValues& mat, const char* matPara) {
    // Both lambdas keep the name's pointer, not its text, so the name must outlive the tween, as a
    // string literal does.
    return {mat.node().watch(), mat.object(), [mat, matPara] { return mat ? mat.GetFloat(matPara) : 0.0f; },
            [mat, matPara](const float& v) {
                if (mat) mat.Set(matPara, v);
            }};
}

engine::Tween LerpCustomMatPara(const engine::ShaderValues& mat, const char* matPara, float fromVal,
                                float toVal, float lerpSpeed) {
    if (!mat) return {};
    SetCustomMatPara(mat, matPara, fromVal);
    // Zero or negative seconds leave the end value in place and no tween to follow.
    if (lerpSpeed <= 0) {
        SetCustomMatPara(mat, matPara, toVal);
        return {};
    }
    return engine::To(MatPara(mat, matPara), toVal, lerpSpeed).Ease(engine::Ease::Linear);
}

engine::Tween LerpImageAlpha(const engine::Widget& image, float fromVal, float toVal, float lerpSpeed) {
    if (!image) return {};
    image.SetAlpha(fromVal);
    return image.TweenAlpha(toVal, lerpSpeed).Ease(engine::Ease::Linear);
}

void ChangeRectTran(const engine::Widget& rect, float x, float y) {
    // Repeated calls add up: (10, 0) twice turns 100 by 50 into 120 by 50.
    if (rect) rect.SetSize(rect.size() + QVector2D(x, y));
}

void SlowMotion(float timeScaleVal, bool resetTimeScale, float durationToReset) {
    engine::clock().SetTimeScale(timeScaleVal);
    if (resetTimeScale)
        engine::Delay(durationToReset, [] { ResetSlowmo(); }, {.owner = engine::DefaultOwner()});
}

void ResetSlowmo() {
    // Goes to the default speed, not to the scale in force before SlowMotion.
    engine::clock().SetTimeScale(ConstantVars::DEFAULT_SPEED());
}

}  // namespace CommonVfxEffect
