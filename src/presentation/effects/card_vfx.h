#pragma once
// The hand cards' effects. `CardInSlotVfx` is a card's life in its slot: the icon bobs over the mandala,
// the border pulses, the mandala spins while the card is picked, and the shine and outline of the card's
// effect show on request. `CardAnimationVfx` dissolves a played card and lights its outline in flight;
// `GlowOrbVfx` opens the glowing orb a played card leaves, and closes it. The last two answer the bus,
// raised by the hand slot, while enabled.
#include <QVector3D>

#include "core/event_args.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/node3d.h"
#include "engine/time/tween.h"

class CardInSlotVfx : public engine::Behaviour {
public:
    void StartCardIconAnim();
    void StartBoundryAnim();
    void StartCardElementAnim();
    // True stops this card's bob and pulse, and the mandala spin of every card; false starts the pulse and
    // the bob again.
    void PauseAnimation(bool isPause);
    void ResetAnimation();
    void CardShineVisibility(bool isVisible);
    // Shows the border for any strength but 0, and gives the card's outline that strength.
    void ChangeCardBorderVisiblity(float borderAlpha);
    // After real seconds, sweeps the card's shine to the given place.
    void CardShineEffect(float delay, float shineEndLocation);

    // The id every card's mandala spin shares.
    static constexpr const char* kMandalaId = "CMandala";

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void KillOwnAnimations();
    float restHeight() const;

    engine::ShaderValues mat{this, "mat", engine::optional};
    engine::Widget boundryImage{this, "boundryImage", engine::optional};
    engine::Widget boundryImageBot{this, "boundryImageBot", engine::optional};
    engine::Widget mandalaImage{this, "mandalaImage", engine::optional};
    engine::Widget cardImage{this, "cardImage", engine::optional};
    engine::Tuned<float> glowEndValue{this, "glowEndValue", 0.35f};
    engine::Tuned<float> glowAnimDuration{this, "glowAnimDuration", 0.8f};
    engine::Tuned<int> glowAnimEase{this, "glowAnimEase", int(engine::Ease::InOutSine)};
    engine::Tuned<float> spinDuration{this, "spinDuration", 6};
    engine::Tuned<QVector3D> rotationDirection{this, "rotationDirection", QVector3D(0, 0, -1)};
    engine::Tuned<float> yEndPos{this, "yEndPos", 6};
    engine::Tuned<float> shakeDuration{this, "shakeDuration", 0.6f};
    engine::Tuned<float> _slotCardShineDuration{this, "slotCardShineDuration", 1.5f};
};

class CardAnimationVfx : public engine::Behaviour {
public:
    void FadeOut(const Material& material);
    void CardAnimationBoundryActivated();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tuned<float> _animMinCardFadeAmount{this, "animMinCardFadeAmount", -0.1f};
    engine::Tuned<float> _animMaxCardFadeAmount{this, "animMaxCardFadeAmount", 1};
    engine::Tuned<float> _animCardFadeSpeed{this, "animCardFadeSpeed", 0.7f};
    engine::Tuned<float> _animMinCardBoundaryAlpha{this, "animMinCardBoundaryAlpha", 0.65f};
    engine::Tuned<float> _animMinCardBoundaryGlow{this, "animMinCardBoundaryGlow", 60};
    Material _material;
};

class GlowOrbVfx : public engine::Behaviour {
public:
    void ActivateOrb(const Material& material);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tuned<float> _OrbMinAlpha{this, "orbMinAlpha", 0};
    engine::Tuned<float> _OrbMaxAlpha{this, "orbMaxAlpha", 1};
    engine::Tuned<float> _OrbAlphaSpeed{this, "orbAlphaSpeed", 0.6f};
    engine::Tuned<float> _OrbMinPinchAmt{this, "orbMinPinchAmt", 0};
    engine::Tuned<float> _OrbMaxPinchAmt{this, "orbMaxPinchAmt", 0.5f};
    engine::Tuned<float> _OrbPinchSpeed{this, "orbPinchSpeed", 0.6f};
    engine::Particles _particleSystem;
    Material _mat;
};

namespace card_vfx {
// A named value of a material (an effect item or a 3D material) as a tween target.
engine::Property<float> MaterialValue(engine::Watch owner, const Material& material, const char* name);
// Sets the value at once, then moves it linearly over the seconds.
engine::Tween LerpMaterialValue(engine::Watch owner, const Material& material, const char* name, float from,
                                float to, float seconds);
}  // namespace card_vfx
