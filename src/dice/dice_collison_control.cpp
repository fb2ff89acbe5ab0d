/*
 * Turns a stream of contacts into at most two reports between calls of Arm: the first contact with
 * anything plays the clip and raises the drop event, and a six's first ground contact schedules
 * the shake.
 */
#include "dice/dice_collison_control.h"

#include <utility>

#include "core/audio_controller.h"
#include "core/event_manager.h"
#include "engine/time/delay.h"

void DiceCollisonControl::Arm(bool isSix) {
    hasCollided = false;
    isValue6 = isSix;
}

void DiceCollisonControl::OnContact(const engine::Collision& collision, engine::Watch owner) {
    if (!hasCollided) {
        hasCollided = true;
        if (AudioController* audio = AudioController::con(); audio && diceRolledClip)
            audio->PlayUISFX(diceRolledClip, false);
        EventManager::OnDiceDropEventCaller();
    }
    // Separate from the first-contact test, since a six may hit something else first; clearing the
    // flag keeps later bounces from repeating it.
    if (isValue6 && collision.other.Tag() == "Ground") {
        isValue6 = false;
        engine::Delay(0.05f,
                      [d = _shakeDuration, s = _shakeStrength, v = _shakeVibrato, r = _shakeRandomness] {
                          EventManager::OnDiceValue6EventCaller(d, s, v, r);
                      },
                      {.owner = std::move(owner)});
    }
}
