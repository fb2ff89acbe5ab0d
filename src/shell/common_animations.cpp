/*
 * Turns requests from the event bus into tweens, and runs three loops that need no request: a bob,
 * a shake and a spinner. Handlers are attached in OnEnable and detached in OnDisable, and the item
 * to animate arrives as an argument, so CommonAnimations has no fields of its own. The one thing
 * that must outlast a call, the emission colour a flash returns to, is kept as a property on the
 * material's object, where the next flash finds it. The loops work on the widget set on their own
 * component.
 */
#include "shell/common_animations.h"

#include "core/event_manager.h"
#include "engine/core/clock.h"
#include "engine/runtime/node3d.h"
#include "engine/time/tween.h"
#include "engine/time/tween_kinds.h"
#include "shell/ui_tweens.h"

using engine::Ease;
using engine::kForever;
using engine::Loop;

// Each subscription needs its twin in OnDisable with the same method; without it a disabled
// component would go on answering.
void CommonAnimations::OnEnable() {
    EventManager::GlowAnimationEvent.Subscribe(this, &CommonAnimations::PlayGlowAnimation);
    EventManager::SliderAnimationEvent.Subscribe(this, &CommonAnimations::StartSliderAnimation);
    EventManager::ZoomOutAnimationEvent.Subscribe(this, &CommonAnimations::PlayZoomOutAnimation);
    EventManager::BounceAnimationEvent.Subscribe(this, &CommonAnimations::BounceAnimation);
    EventManager::FadeUIElementsEvent.Subscribe(this, &CommonAnimations::FadeUIElements);
    EventManager::HitOverlayEvent.Subscribe(this, &CommonAnimations::AnimateOverlay);
}

void CommonAnimations::OnDisable() {
    EventManager::GlowAnimationEvent.Unsubscribe(this, &CommonAnimations::PlayGlowAnimation);
    EventManager::SliderAnimationEvent.Unsubscribe(this, &CommonAnimations::StartSliderAnimation);
    EventManager::ZoomOutAnimationEvent.Unsubscribe(this, &CommonAnimations::PlayZoomOutAnimation);
    EventManager::BounceAnimationEvent.Unsubscribe(this, &CommonAnimations::BounceAnimation);
    EventManager::FadeUIElementsEvent.Unsubscribe(this, &CommonAnimations::FadeUIElements);
    EventManager::HitOverlayEvent.Unsubscribe(this, &CommonAnimations::AnimateOverlay);
}

void CommonShineAnimation::OnEnable() {
    EventManager::ShineAnimationEvent.Subscribe(this, &CommonShineAnimation::StartShineCoroutine);
}

void CommonShineAnimation::OnDisable() {
    EventManager::ShineAnimationEvent.Unsubscribe(this, &CommonShineAnimation::StartShineCoroutine);
}

void CommonAnimations::OnDestroy() {
    engine::KillTweens(this);
}

void CommonAnimations::AnimateOverlay(const Material& mat, int loops, QColor hitColor, float duration) {
    QObject* object = mat.object();
    // This check stands before the kill, so a call with no loops leaves a flash that is already
    // running untouched.
    if (!object || loops < 1) return;
    static constexpr const char* kRest = "hitRestEmission";
    // The kill must be the left operand, as it has to run every time. A count of zero means no
    // tween was moving the colour, so the present one is the resting colour and is stored.
    // Otherwise the colour may be halfway to a hit colour, and storing it would leave the material
    // tinted after the flash; the value stored earlier is used instead.
    if (engine::KillTweensOf(object) == 0 || !object->property(kRest).isValid())
        object->setProperty(kRest, mat.value("_EmissionColor"));
    const QColor rest = object->property(kRest).value<QColor>();
    mat.SetValue("_EmissionColor", rest);
    engine::Property<QColor> emission{mat.node().watch(), object,
                                      [mat] { return mat.value("_EmissionColor").value<QColor>(); },
                                      [mat](const QColor& c) {
                                          if (mat) mat.SetValue("_EmissionColor", c);
                                      }};
    // A yoyo counts each leg as a loop, hence the doubling: 3 flashes are 6 legs, take 6 times
    // `duration`, and end on the resting colour because the count is even.
    engine::To(std::move(emission), hitColor, duration)
        .Ease(Ease::Linear)
        .Loops(2 * loops, Loop::Yoyo)
        .OnComplete([mat, rest] {
            if (mat) mat.SetValue("_EmissionColor", rest);
        });
}

// `duration` is one leg, so a full glow and return takes twice as long. The loop has no end and so
// never completes by itself.
void CommonAnimations::PlayGlowAnimation(const UIImage& image, QColor color, float duration) {
    image.TweenColor(color, duration).Loops(kForever, Loop::Yoyo);
}

void CommonAnimations::StartSliderAnimation(const UISlider& slider, float value, float duration) {
    engine::To(shell::SliderValue(watch(), slider), value, duration).Ease(Ease::Linear);
}

// Only the x of `endScale` is read; its y and z have no effect.
void CommonAnimations::PlayZoomOutAnimation(const UIRect& rect, QVector3D endScale, float duration) {
    rect.TweenScale(endScale.x(), duration).Ease(Ease::Linear);
}

// A leg always lasts 0.25 s, whatever duration the caller passes. `loopCount` counts legs: 2 is
// one trip out and back in half a second, while an odd count leaves the object displaced. The
// direction is not normalised, so (0, 2, 0) with distance 10 moves it by 20, and z is dropped.
void CommonAnimations::BounceAnimation(const SceneObject& object, QVector3D direction, float distance,
                                       float /*duration*/, int loopCount,
                                       const std::function<void()>& callback) {
    engine::Widget(object)
        .TweenMoveBy((direction * distance).toVector2D(), 0.25f)
        .Loops(loopCount, Loop::Yoyo)
        .OnComplete([callback] {
            if (callback) callback();
        });
}

void CommonAnimations::FadeUIElements(const std::vector<UIGroup>& groups, float target, float duration,
                                      bool interactable) {
    // Killed once before the loop, since all the fades share this id: a kill inside it would stop
    // the groups just started. A new call thus replaces the fade of any earlier set of groups.
    engine::KillTweens("FADECARD");
    for (const engine::Group& group : groups) {
        engine::To(shell::GroupAlpha(watch(), group), target, duration).Id("FADECARD");
        // Takes effect at once, not when the fade ends.
        group.SetInteractable(interactable);
    }
}

void CommonFadeInOutAnimation::OnEnable() {
    EventManager::FadeinOutAnimationEvent.Subscribe(this, &CommonFadeInOutAnimation::FadeInOut);
}

void CommonFadeInOutAnimation::OnDisable() {
    EventManager::FadeinOutAnimationEvent.Unsubscribe(this, &CommonFadeInOutAnimation::FadeInOut);
}

// With delays of 1, 2 and 0.5, group1 fades out from 1 to 1.25 s, group2 fades in from 1.75 to 2
// and out from 3 to 3.25, group1 returns from 3.75 to 4, and the round ends at 6. It finishes with
// group1 at 1 and group2 at 0, which is the state the next round expects.
void CommonFadeInOutAnimation::FadeInOut(const UIGroup& group1, const UIGroup& group2, float delayBeforeFade1,
                                         float delayBeforeFade2, float delayAfterFade, bool isLoop) {
    auto one = shell::GroupAlpha(watch(), group1);
    auto two = shell::GroupAlpha(watch(), group2);
    engine::Sequence(watch())
        .AppendInterval(delayBeforeFade1)
        .Append(engine::To(one, 0.0f, 0.25f))
        .AppendInterval(delayAfterFade)
        .Append(engine::To(two, 1.0f, 0.25f))
        .AppendInterval(delayBeforeFade1)
        .Append(engine::To(two, 0.0f, 0.25f))
        .AppendInterval(delayAfterFade)
        .Append(engine::To(one, 1.0f, 0.25f))
        .AppendInterval(delayBeforeFade2)
        .Loops(isLoop ? kForever : 1);
}

void BounceAnim::Awake() {
    defaultAnchr = rect.anchoredPosition().y();
}

void BounceAnim::OnEnable() {
    engine::KillTweens(rect.object());
    // Back to the stored height before the new tween starts. If an item resting at 100 were
    // disabled at 112, it would otherwise bob between 112 and 120 from then on.
    rect.SetAnchoredPosition({rect.anchoredPosition().x(), defaultAnchr});
    engine::To(engine::AxisOf(rect.anchoredPositionProperty(), engine::Axis::Y), defaultAnchr + bouncePow,
               durationTime)
        .Ease(Ease::Linear)
        .Loops(kForever, Loop::Yoyo);
}

// Despite the name `yEndPos`, the movement is along x. The relative steps add up to zero, so the
// item does not drift: with 6 it goes to 6, 0, -6 and 0, in 0.32 s at 0.08 s a step. Both settings
// are read once here, so later changes do not reach the running loop.
void PlanetAnim::Start() {
    if (!rectTransform) return;
    auto x = engine::AxisOf(rectTransform.anchoredPositionProperty(), engine::Axis::X);
    const float d = shakeDuration;
    const float e = yEndPos;
    engine::Sequence(watch())
        .Append(engine::To(x, e, d).Relative().Ease(Ease::Linear))
        .Append(engine::To(x, -e, d).Relative().Ease(Ease::Linear))
        .Append(engine::To(x, -e, d).Relative().Ease(Ease::Linear))
        .Append(engine::To(x, e, d).Relative().Ease(Ease::Linear))
        .Loops(kForever)
        .Id(rectTransform.object());
}

void LoadingCircle::Update() {
    // Scaled by the real frame time, so the speed does not depend on the frame rate: at 200, a
    // frame of 0.02 s turns it by 4.
    rectComponent.SetLocalRotation(rectComponent.localRotation() -
                                   rotateSpeed * float(engine::clock().RealDeltaTime()));
}

ENGINE_BEHAVIOUR(CommonAnimations);
ENGINE_BEHAVIOUR(CommonFadeInOutAnimation);
ENGINE_BEHAVIOUR(CommonShineAnimation);
ENGINE_BEHAVIOUR(BounceAnim);
ENGINE_BEHAVIOUR(PlanetAnim);
ENGINE_BEHAVIOUR(LoadingCircle);
