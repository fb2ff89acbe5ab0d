/*
 * Drives card and orb effects by tweening widget properties and named material values. The small
 * property builders at the top pair a getter with a setter, and both test their handle, so a tween
 * whose target has gone reads 0 and writes nothing. A card in its slot runs looping tweens that
 * are stopped by id. The played card and the orb instead wait for events that hand them the
 * material to animate, and they listen only while enabled.
 */
#include "presentation/effects/card_vfx.h"

#include <QColor>

#include "core/event_manager.h"
#include "engine/time/delay.h"
#include "engine/time/sequence.h"

ENGINE_BEHAVIOUR(CardInSlotVfx);
ENGINE_BEHAVIOUR(CardAnimationVfx);
ENGINE_BEHAVIOUR(GlowOrbVfx);

namespace card_vfx {

// The closures keep the name as a bare pointer, so it must outlive the tween; string literals, as
// passed in this code, do.
engine::Property<float> MaterialValue(engine::Watch owner, const Material& material, const char* name) {
    return {std::move(owner), material.object(),
            [material, name] { return material ? material.value(name).toFloat() : 0.0f; },
            [material, name](const float& v) {
                if (material) material.SetValue(name, v);
            }};
}

// Writes the starting value at once, so the effect does not depend on what an earlier run left in
// the material. An empty material yields an empty tween.
engine::Tween LerpMaterialValue(engine::Watch owner, const Material& material, const char* name, float from,
                                float to, float seconds) {
    if (!material) return {};
    material.SetValue(name, from);
    return engine::To(MaterialValue(std::move(owner), material, name), to, seconds)
        .Ease(engine::Ease::Linear);
}

}  // namespace card_vfx

namespace {

// Only the height is animated: x is read afresh at each write, so a sideways move made meanwhile
// is kept.
engine::Property<float> Height(engine::Watch owner, const engine::Widget& rect) {
    return {std::move(owner), rect.object(), [rect] { return rect ? rect.anchoredPosition().y() : 0.0f; },
            [rect](const float& y) {
                if (rect) rect.SetAnchoredPosition({rect.anchoredPosition().x(), y});
            }};
}

engine::Property<float> Turn(engine::Watch owner, const engine::Widget& rect) {
    return {std::move(owner), rect.object(), [rect] { return rect ? rect.localRotation() : 0.0f; },
            [rect](const float& degrees) {
                if (rect) rect.SetLocalRotation(degrees);
            }};
}

}  // namespace

// ---- A card in its slot ----

void CardInSlotVfx::Start() {
    StartCardIconAnim();
    StartBoundryAnim();
}

void CardInSlotVfx::OnDestroy() {
    engine::KillTweens(this);
}

// The mandala is the reference because the card image itself bobs and may be caught off its rest
// height. Without a mandala the card's present height counts, so callers check cardImage first.
float CardInSlotVfx::restHeight() const {
    return mandalaImage ? mandalaImage.anchoredPosition().y() : cardImage.anchoredPosition().y();
}

void CardInSlotVfx::StartCardIconAnim() {
    if (!cardImage) return;
    const float step = yEndPos;
    // The steps below are relative, so the card has to start from its rest height or the whole bob
    // would be shifted.
    Height(watch(), cardImage).set(restHeight());
    engine::Sequence bob(watch());
    // With a step of 5 the card passes through +5, 0, -5 and 0. The steps add up to zero, so every
    // loop begins where the last one did.
    for (float by : {step, -step, -step, step})
        bob.Append(
            engine::To(Height(watch(), cardImage), by, shakeDuration).Relative().Ease(engine::Ease::Linear));
    bob.Loops(engine::kForever).Id(this);
}

void CardInSlotVfx::StartBoundryAnim() {
    if (!boundryImage) return;
    // Full alpha is one end of the swing and glowEndValue the other; starting from whatever a
    // stopped tween left would change the range.
    boundryImage.SetAlpha(1);
    boundryImage.TweenAlpha(glowEndValue, glowAnimDuration)
        .Ease(engine::Ease(int(glowAnimEase)))
        .Loops(engine::kForever, engine::Loop::Yoyo)
        .Id(this);
}

// Turns the mandala by a full circle per loop for each unit of the axis's z; x and y are not used.
// The spin has an id of its own, so killing the tweens of this object does not stop it, and
// KillOwnAnimations has to name both.
void CardInSlotVfx::StartCardElementAnim() {
    if (!mandalaImage) return;
    const QVector3D axis = rotationDirection;
    engine::Sequence(watch())
        .Append(engine::To(Turn(watch(), mandalaImage), axis.z() * 360, spinDuration)
                    .Relative()
                    .Ease(engine::Ease::Linear))
        .Loops(engine::kForever, engine::Loop::Incremental)
        .Id(kMandalaId);
}

void CardInSlotVfx::KillOwnAnimations() {
    engine::KillTweens(kMandalaId);
    engine::KillTweens(this);
}

// Pausing stops all three loops and sets the card back at its rest height. Resuming starts the
// border and the bob afresh rather than from where they stopped; the spin is started separately,
// by StartCardElementAnim.
void CardInSlotVfx::PauseAnimation(bool isPause) {
    if (!isPause) {
        StartBoundryAnim();
        StartCardIconAnim();
        return;
    }
    KillOwnAnimations();
    if (cardImage) Height(watch(), cardImage).set(restHeight());
}

// Everything is stopped first so that two bobs never add their relative steps together. Only the
// bob starts again here.
void CardInSlotVfx::ResetAnimation() {
    KillOwnAnimations();
    StartCardIconAnim();
}

void CardInSlotVfx::CardShineVisibility(bool isVisible) {
    if (mat) mat.Set("_ShineColor", isVisible ? QColor::fromRgbF(1, 1, 1, 1) : QColor::fromRgbF(0, 0, 0, 0));
}

void CardInSlotVfx::ChangeCardBorderVisiblity(float borderAlpha) {
    // The border item is switched off at exactly 0 only; a faint 0.01 keeps it active.
    if (boundryImage) boundryImage.SetActive(borderAlpha != 0);
    if (mat) mat.Set("_OutlineAlpha", borderAlpha);
}

void CardInSlotVfx::CardShineEffect(float delay, float shineEndLocation) {
    if (!mat) return;
    engine::Delay(delay,
                  [this, shineEndLocation] {
                      // The material is tested again because it may have gone during the delay.
                      if (!mat) return;
                      const Material shine(mat.node());
                      // No starting value is written, so the shine travels from its present
                      // location to the end one.
                      engine::To(card_vfx::MaterialValue(watch(), shine, "_ShineLocation"), shineEndLocation,
                                 _slotCardShineDuration)
                          .Ease(engine::Ease::Linear);
                  },
                  {.owner = watch()});
}

// ---- The played card's dissolve and outline ----

void CardAnimationVfx::OnEnable() {
    EventManager::DissolveCardVfxEvent.Subscribe(this, &CardAnimationVfx::FadeOut);
    EventManager::CardAnimationBoundryVfxEvent.Subscribe(this,
                                                         &CardAnimationVfx::CardAnimationBoundryActivated);
}

void CardAnimationVfx::OnDisable() {
    EventManager::DissolveCardVfxEvent.Unsubscribe(this, &CardAnimationVfx::FadeOut);
    EventManager::CardAnimationBoundryVfxEvent.Unsubscribe(this,
                                                           &CardAnimationVfx::CardAnimationBoundryActivated);
}

// The material is remembered as well as faded, because the outline event brings none of its own;
// until a first dissolve has supplied one, that event does nothing.
void CardAnimationVfx::FadeOut(const Material& material) {
    _material = material;
    card_vfx::LerpMaterialValue(watch(), _material, "_FadeAmount", _animMinCardFadeAmount,
                                _animMaxCardFadeAmount, _animCardFadeSpeed);
}

void CardAnimationVfx::CardAnimationBoundryActivated() {
    if (!_material) return;
    _material.SetValue("_OutlineAlpha", float(_animMinCardBoundaryAlpha));
    _material.SetValue("_OutlineGlow", float(_animMinCardBoundaryGlow));
}

// ---- The glowing orb ----

void GlowOrbVfx::OnEnable() {
    // The particles of the orb's own item, when it is a particle burst.
    if (node().get()->metaObject()->indexOfProperty("emitting") >= 0)
        _particleSystem = engine::Particles(node());
    EventManager::ActivateOrbVfxEvent.Subscribe(this, &GlowOrbVfx::ActivateOrb);
}

void GlowOrbVfx::OnDisable() {
    EventManager::ActivateOrbVfxEvent.Unsubscribe(this, &GlowOrbVfx::ActivateOrb);
}

// The orb opens and shows, its particles start, and after a moment it closes and vanishes.
void GlowOrbVfx::ActivateOrb(const Material& material) {
    _mat = material;
    using card_vfx::LerpMaterialValue;
    // The values named as speeds are passed as durations in seconds, so a larger one makes the
    // effect slower.
    LerpMaterialValue(watch(), _mat, "_Alpha", _OrbMinAlpha, _OrbMaxAlpha, _OrbAlphaSpeed);
    LerpMaterialValue(watch(), _mat, "_PinchUvAmount", _OrbMaxPinchAmt, _OrbMinPinchAmt, _OrbPinchSpeed);
    if (_particleSystem) _particleSystem.Play();
    // The wait equals the alpha's rise, so closing begins as the orb becomes fully shown. With 0.5
    // for the alpha, the rise ends at 0.5 s and the fall at about 1 s. The pinch has its own
    // duration and need not have finished opening by then.
    engine::Delay(_OrbAlphaSpeed,
                  [this] {
                      // Closing runs the same two ramps with their ends swapped.
                      LerpMaterialValue(watch(), _mat, "_PinchUvAmount", _OrbMinPinchAmt, _OrbMaxPinchAmt,
                                        _OrbPinchSpeed);
                      LerpMaterialValue(watch(), _mat, "_Alpha", _OrbMaxAlpha, _OrbMinAlpha, _OrbAlphaSpeed);
                      if (_particleSystem) _particleSystem.Stop();
                  },
                  {.owner = watch(), .clock = engine::Timing::Game});
}
