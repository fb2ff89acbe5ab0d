/*
 * Repeats a ride of the prop on a timer, each a linear tween from 0 to 1 with a delayed sound;
 * `started` keeps the timer single however often PlayAnimation is called.
 */
#include "presentation/scenery/chariot_animation.h"

#include "core/audio_controller.h"
#include "engine/core/content.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"

ENGINE_BEHAVIOUR(ChariotAnimation);

// In a match the chariot rides by itself; the tutorial's scene animations start it, and the menus' arenas
// stay still.
void ChariotAnimation::Start() {
    const GameController* match = GameController::instance();
    if (match && !match->ftueManager) PlayAnimation();
}

void ChariotAnimation::PlayAnimation() {
    if (std::exchange(started, true)) return;
    engine::Repeat("chariotRide", animPlayInterval, [this] { onClicked(); },
                   {.owner = watch(), .firstDelay = animPlayInterval});
}

void ChariotAnimation::onClicked() {
    const engine::Handle chariot = prop;
    // Put back to 0 before the prop is told it is riding, since the last ride ended at 1.
    chariot.Set("ride", 0.0);
    chariot.Set("riding", true);
    engine::Value(watch(), 0.0f, 1.0f, rideSeconds, [chariot](const float& t) { chariot.Set("ride", t); })
        .Ease(engine::Ease::Linear)
        .OnComplete([chariot] { chariot.Set("riding", false); });
    // The clip's name is read now, but the audio controller only when the sound is due; without
    // one the ride is silent.
    engine::Delay(sfxDelay,
                  [clip = chariotClip->toStdString()] {
                      if (AudioController* audio = AudioController::con())
                          audio->PlayClipOnAnimalSource(engine::LoadClip(clip), false);
                  },
                  {.owner = watch()});
}
