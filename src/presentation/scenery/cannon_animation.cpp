#include "presentation/scenery/cannon_animation.h"

#include "core/audio_controller.h"
#include "core/event_manager.h"
#include "engine/core/content.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"

ENGINE_BEHAVIOUR(CannonAnimation);

// It fires in every match, the tutorial's too; an arena behind the menus stays still.
void CannonAnimation::Start() {
    Effects("flash", false);
    Effects("smoke", false);
    if (!GameController::instance()) return;
    engine::Repeat("cannonShot", animPlayInterval, [this] { onClicked(); },
                   {.owner = watch(), .firstDelay = animPlayInterval});
}

void CannonAnimation::Effects(const char* effect, bool on) const {
    prop.Set(effect, on);
}

// Moves one of the prop's animation values from 0 to 1 over `seconds` of real time.
void CannonAnimation::Drive(const char* value, float seconds) const {
    const engine::Handle cannon = prop;
    engine::Value(watch(), 0.0f, 1.0f, seconds, [cannon, value](const float& t) { cannon.Set(value, t); })
        .Ease(engine::Ease::Linear)
        .RealTime();
}

// The shot's moments count in real seconds from its start.
void CannonAnimation::onClicked() {
    if (!std::exchange(ready, false)) return;
    ++fired;
    if (AudioController* audio = AudioController::con())
        audio->PlayClipOnWeaponSource(engine::LoadClip(cannonClip->toStdString()), false);
    EventManager::OnDiceValue6EventCaller(_shakeDuration, _shakeStrength, _shakeVibrato, _shakeRandomness);
    const engine::DelayOptions real{.owner = watch()};
    engine::Delay(
        smokeVfxDelay,
        [this] {
            Effects("smoke", true);
            Drive("puff", smokeVfxDuration - smokeVfxDelay);
        },
        real);
    engine::Delay(
        shootVfxDelay, [this] { Effects("flash", true); }, real);
    engine::Delay(
        animDelay, [this] { Drive("shot", recoilSeconds); }, real);
    engine::Delay(
        shootVfxDuration, [this] { Effects("flash", false); }, real);
    engine::Delay(
        smokeVfxDuration, [this] { Effects("smoke", false); }, real);
    engine::Delay(
        disableDuration, [this] { ready = true; }, real);
}
