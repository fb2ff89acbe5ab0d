#pragma once
// Small animations that every screen shares. The first two answer requests on the event bus while enabled
// (as does the flash of a hit warrior); the others animate the item they sit on.
#include <QColor>
#include <QVector3D>
#include <functional>
#include <vector>

#include "core/event_args.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/time/sequence.h"
#include "presentation/effects/shine_swipe_shader.h"

class CommonAnimations : public engine::Behaviour {
public:
    void PlayGlowAnimation(const UIImage& image, QColor color, float duration);
    void StartSliderAnimation(const UISlider& slider, float value, float duration);
    void PlayZoomOutAnimation(const UIRect& rect, QVector3D endScale, float duration);
    void BounceAnimation(const SceneObject& object, QVector3D direction, float distance, float duration,
                         int loopCount, const std::function<void()>& callback);
    void FadeUIElements(const std::vector<UIGroup>& groups, float target, float duration, bool interactable);
    // Flashes the material's emission to the colour and back `loops` times, from the colour it rests at.
    void AnimateOverlay(const Material& mat, int loops, QColor hitColor, float duration);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// The cross-fade of two groups, as the splash's titles use it.
class CommonFadeInOutAnimation : public engine::Behaviour {
public:
    void FadeInOut(const UIGroup& group1, const UIGroup& group2, float delayBeforeFade1,
                   float delayBeforeFade2, float delayAfterFade, bool isLoop);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The shine sweep of its picture, which also answers the bus's requests for a further sweep while enabled.
class CommonShineAnimation : public ShineSwipeShader {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

// An endless bob of its item.
class BounceAnim : public engine::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Widget rect{this, "rect"};
    engine::Tuned<float> bouncePow{this, "bouncePow", 20};
    engine::Tuned<float> durationTime{this, "durationTime", 0.3f};
    float defaultAnchr = 0;
};

// An endless sideways shake of its item.
class PlanetAnim : public engine::Behaviour {
protected:
    void Start() override;

private:
    engine::Widget rectTransform{this, "rectTransform"};
    engine::Tuned<float> yEndPos{this, "yEndPos", 6};
    engine::Tuned<float> shakeDuration{this, "shakeDuration", 0.08f};
};

// A spinner that turns clockwise at a steady speed.
class LoadingCircle : public engine::Behaviour {
protected:
    void Update() override;

private:
    engine::Widget rectComponent{this, "rectComponent"};
    engine::Tuned<float> rotateSpeed{this, "rotateSpeed", 200};
};
