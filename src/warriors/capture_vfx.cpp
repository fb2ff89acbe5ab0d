#include "warriors/capture_vfx.h"

#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "warriors/warrior_controller.h"
#include "warriors/warrior_tweens.h"

ENGINE_BEHAVIOUR(CaptureVfx);

void CaptureVfx::Show(bool shown) const {
    engine::Node3D(node()).SetActive(shown);
}

// A weapon raised on its pivot beside the head swings across the face down onto it.
engine::Tween CaptureVfx::Swing(float raised, float struck, engine::Ease ease) {
    strike.SetLocalEuler({0, 0, raised});
    return engine::To(warrior_tweens::LocalEuler(watch(), strike), QVector3D(0, 0, struck), strikeDuration)
        .Ease(ease);
}

// The trident drops point first from above the head.
engine::Tween CaptureVfx::Thrust() {
    if (!rest) rest = strike.localPosition();
    strike.SetLocalPosition(*rest + QVector3D(0, 0.6f, 0));
    return engine::To(warrior_tweens::LocalPosition(watch(), strike), *rest, strikeDuration)
        .Ease(engine::Ease::OutExpo);
}

engine::Tween CaptureVfx::Burst(float grow) {
    strike.SetLocalScale({0.05f, 0.05f, 0.05f});
    return engine::To(warrior_tweens::LocalScale(watch(), strike), QVector3D(grow, grow, grow),
                      strikeDuration)
        .Ease(engine::Ease::OutBack);
}

namespace {

void PlayOn(engine::AudioSource AudioController::*source, const char* address) {
    auto* audio = AudioController::con();
    if (!audio) return;
    engine::AudioSource& channel = audio->*source;
    channel.SetLoop(false);
    channel.SetClip(engine::LoadClip(address));
    channel.Play();
}

}  // namespace

// The weapon's sounds and the enemy's cry run on real time from the start of the strike, so that at the
// match's speed the blow lands a little before its sound, as it always has.
void CaptureVfx::ScheduleSounds(WarriorController* enemy) {
    const bool flames = weaponType() == WeaponType::Fire || weaponType() == WeaponType::Blast;
    PlayOn(&AudioController::reRollSource, flames ? "sound/cards/lightning" : "sound/cards/thunder");
    if (!flames)
        engine::Delay(0.05f, [] { PlayOn(&AudioController::reRollSource, "sound/cards/swing"); },
                      {.owner = watch()});
    engine::Delay(strikeDuration + (flames ? 0.3f : 0.0f),
                  [enemy = enemy ? enemy->watch() : engine::Watch(), warrior = enemy] {
                      PlayOn(&AudioController::backupAudioSource1, "sound/cards/smash");
                      if (enemy) warrior->PlayScreamSFX(warrior->player);
                  },
                  {.owner = watch()});
}

engine::Sequence CaptureVfx::AnimateGada(WarriorController* enemy) {
    engine::Sequence s(watch());
    if (!strike) return s;
    strike.SetActive(true);
    ScheduleSounds(enemy);
    switch (weaponType()) {
        case WeaponType::Gada:
        case WeaponType::Axe: s.Append(Swing(-20, 55, engine::Ease::InBack)); break;
        case WeaponType::Sword: s.Append(Swing(-60, 70, engine::Ease::OutCubic)); break;
        case WeaponType::Trident: s.Append(Thrust()); break;
        case WeaponType::Fire: s.Append(Burst(1.2f)); break;
        default: s.Append(Burst(1.6f)); break;
    }
    s.AppendInterval(0.6f);
    return s;
}
