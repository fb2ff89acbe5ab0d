/*
 * Repeats the launch on a timer while a match exists. onClicked starts one timeline that moves the
 * prop from 0 to 1 and, at set fractions of it, empties the cup, plays the blast and refills the
 * cup. The cup's state is kept in `dissolve` between those steps.
 */
#include "presentation/scenery/catapult_animation.h"

#include "core/audio_controller.h"
#include "core/event_manager.h"
#include "engine/core/content.h"
#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "match/game_controller.h"

ENGINE_BEHAVIOUR(CatapultAnimation);

// It launches in every match, the tutorial's too; an arena behind the menus stays still.
void CatapultAnimation::Start() {
    prop.Set("ball", 1.0);
    if (!GameController::instance()) return;
    engine::Repeat("catapultLaunch", _animationDelay, [this] { onClicked(); },
                   {.owner = watch(), .firstDelay = _animationDelay});
}

void CatapultAnimation::PlayOnWeaponSource(const QString& clip) const {
    AudioController* audio = AudioController::con();
    if (!audio) return;
    audio->WeaponAudioSource.SetClip({});
    audio->PlayClipOnWeaponSource(engine::LoadClip(clip.toStdString()), false);
}

// The launch's own timeline: the arm and the stone follow "launch"; the landing and the new stone come at
// their moments of it.
void CatapultAnimation::onClicked() {
    ++launched;
    PlayOnWeaponSource(_catapultLaunchSfx);
    const engine::Handle catapult = prop;
    const float seconds = launchSeconds;
    // With the default 3.2 seconds and fractions, the stone leaves at 0.256 s, the blast comes at
    // 1.76 s, and the new stone forms from 2.24 s over the remaining 0.96 s, so it is whole just
    // as the arm's move ends.
    engine::Sequence(watch())
        .Append(engine::Value(watch(), 0.0f, 1.0f, seconds,
                              [catapult](const float& t) { catapult.Set("launch", t); })
                    .Ease(engine::Ease::Linear))
        .InsertCallback(seconds * releaseAt, [this] { ReDissolveBall(1, 0); })
        .InsertCallback(seconds * landAt, [this] { PlayBlastClip(); })
        .InsertCallback(seconds * reloadAt, [this, seconds] { ReDissolveBall(0, seconds * (1 - reloadAt)); });
}

void CatapultAnimation::PlayBlastClip() const {
    EventManager::OnDiceValue6EventCaller(_shakeDuration, _shakeStrength, _shakeVibrato, _shakeRandomness);
    PlayOnWeaponSource(blastClip);
}

void CatapultAnimation::ReDissolveBall(float dissovleValue, float duration) {
    const engine::Handle catapult = prop;
    const float from = dissolve;
    // The target is kept before the tween runs, so a later call starts from it and not from where
    // the tween stands.
    dissolve = dissovleValue;
    if (duration <= 0) {
        catapult.Set("ball", 1.0 - dissovleValue);
        return;
    }
    engine::Value(watch(), from, dissovleValue, duration, [catapult](const float& v) {
        catapult.Set("ball", 1.0 - v);
    }).Ease(engine::Ease::Linear);
}
