/*
 * Plays a capture strike as a sequence of poses and dissolve values, with its sounds and the
 * enemy's reaction on separate timers. AnimateGada picks one of two courses by weapon type: a
 * swung or thrust weapon goes through Strike, fire and blast through Burst. Both bring the strike
 * node to dissolve 0 and light the flash, but only Strike dissolves it again at the end. The
 * timers are not part of the returned sequence, so a change to the durations has to be matched in
 * the sound delays.
 */
#include "warriors/capture_vfx.h"

#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "warriors/warrior_controller.h"
#include "warriors/warrior_tweens.h"

ENGINE_BEHAVIOUR(CaptureVfx);

namespace {

// Without an audio controller or an address nothing plays and the channel keeps its clip.
void PlayOn(engine::AudioSource AudioController::*source, const QString& address) {
    auto* audio = AudioController::con();
    if (!audio || address.isEmpty()) return;
    engine::AudioSource& channel = audio->*source;
    channel.SetLoop(false);
    channel.SetClip(engine::LoadClip(address.toStdString()));
    channel.Play();
}

// A number property of a template's node, as a tween target owned by the behaviour.
engine::Property<float> NodeValue(engine::Watch owner, QObject* object, const char* name) {
    return {std::move(owner), object, [object, name] { return object->property(name).toFloat(); },
            [object, name](const float& v) { object->setProperty(name, v); }};
}

}  // namespace

// The weapon starts fully dissolved, so it stays unseen until a strike sets the value to 0.
void CaptureVfx::Awake() {
    SetDissolve(1);
    if (flash) flash.SetActive(false);
}

void CaptureVfx::Show(bool shown) const {
    engine::Node3D(node()).SetActive(shown);
}

float CaptureVfx::dissolve() const {
    return node().get()->property("dissolve").toFloat();
}

void CaptureVfx::SetDissolve(float value) const {
    node().get()->setProperty("dissolve", value);
}

engine::Tween CaptureVfx::DissolveTo(float value, float duration) const {
    return engine::To(NodeValue(watch(), node().get(), "dissolve"), value, duration)
        .Ease(engine::Ease::Linear);
}

// The same tuned vectors are read as positions for the trident and as Euler angles for the other
// weapons.
void CaptureVfx::SetPose(QVector3D pose) const {
    if (Thrusts())
        strike.SetLocalPosition(pose);
    else
        strike.SetLocalEuler(pose);
}

engine::Tween CaptureVfx::PoseTo(QVector3D pose, float duration, int ease) const {
    auto property = Thrusts() ? warrior_tweens::LocalPosition(watch(), strike)
                              : warrior_tweens::LocalEuler(watch(), strike);
    return engine::To(std::move(property), pose, duration).Ease(engine::Ease(ease));
}

// The flash the weapon comes out of: a ring of light that opens and fades.
void CaptureVfx::Appear() const {
    if (!flash) return;
    flash.SetActive(true);
    flash.SetLocalScale({0.3f, 0.3f, 0.3f});
    QObject* object = flash.object();
    object->setProperty("fade", 1.0f);
    engine::To(warrior_tweens::LocalScale(watch(), flash), QVector3D(1.4f, 1.4f, 1.4f), 0.45f)
        .Ease(engine::Ease::OutCubic);
    engine::To(NodeValue(watch(), object, "fade"), 0.0f, 0.45f)
        .Ease(engine::Ease::InQuad)
        .OnComplete([f = flash] {
            if (f) f.SetActive(false);
        });
}

// The blow's sound, the enemy's cry and its flash, on real time from the start of the strike.
void CaptureVfx::CryLater(WarriorController* enemy, float seconds, const QString& sound) {
    // The enemy may be gone when the delay ends, so its watch is tested before the pointer is
    // used. The sound plays either way.
    engine::Delay(seconds,
                  [alive = enemy ? enemy->watch() : engine::Watch(), enemy, sound] {
                      PlayOn(&AudioController::backupAudioSource1, sound);
                      if (!enemy || !alive) return;
                      enemy->PlayScreamSFX(enemy->player);
                      enemy->PlayHitOverlay();
                  },
                  {.owner = watch()});
}

// Must match the intervals below: Strike has three fixed steps of 0.1, and with the default
// durations both courses give 1.3 seconds.
float CaptureVfx::strikeLength() const {
    if (Burns()) return startDelay + endDelay;
    return 0.3f + pullBackDuration + pauseDuration + smashDuration + dissolveDuration;
}

// The weapon turns (or moves) to its start, materialises, draws back, holds, strikes and dissolves.
engine::Sequence CaptureVfx::Strike(WarriorController* enemy) {
    engine::Sequence s(watch());
    // The pose is set 0.1 before the weapon shows, while it is still dissolved, so the jump to the
    // start is not seen.
    s.AppendInterval(0.1f).AppendCallback([this] { SetPose(startPose); });
    s.AppendInterval(0.1f).AppendCallback([this] {
        Appear();
        PlayOn(&AudioController::reRollSource, thunderSfx);
        SetDissolve(0);
    });
    s.Append(PoseTo(pullBackPose, pullBackDuration, pullBackEase));
    s.AppendInterval(pauseDuration);
    s.Append(PoseTo(smashPose, smashDuration, smashEase));
    s.Append(DissolveTo(1, dissolveDuration));
    s.AppendInterval(0.1f).AppendCallback([this] { SetPose(startPose); });
    // Thunder and swing share one audio source, so the swing takes over the channel's clip.
    engine::Delay(swingSfxDelay, [this] { PlayOn(&AudioController::reRollSource, swingSfx); },
                  {.owner = watch()});
    // With the defaults this is 0.15 + 0.55 = 0.7 seconds, the same figure at which the smash ends
    // in the sequence: 0.2 + 0.25 + 0.1 + 0.15.
    CryLater(enemy, smashDuration + smashSfxDelay, smashSfx);
    return s;
}

// Fire and the blast: the flames show after a moment and are left burning; the warrior puts them out.
engine::Sequence CaptureVfx::Burst(WarriorController* enemy) {
    engine::Sequence s(watch());
    strike.SetActive(false);
    s.AppendInterval(startDelay).AppendCallback([this] {
        strike.SetActive(true);
        SetDissolve(0);
        Appear();
        if (auto* audio = AudioController::con())
            audio->PlayClipOnCellAudioSource(engine::LoadClip(thunderSfx->toStdString()), false);
    });
    // From() makes 0.05 the starting scale, so the flames grow out to the size they have.
    s.Append(engine::To(warrior_tweens::LocalScale(watch(), strike), QVector3D(0.05f, 0.05f, 0.05f), 0.35f)
                 .From()
                 .Ease(engine::Ease::OutBack));
    // The growth above already took 0.35 of the burning time, so endDelay has to be at least that
    // long for strikeLength to hold.
    s.AppendInterval(endDelay - 0.35f);
    CryLater(enemy, startDelay + 0.3f, smashSfx);
    return s;
}

// Without a strike node the caller still gets a sequence, but an empty one: no sound, no cry and
// no flash.
engine::Sequence CaptureVfx::AnimateGada(WarriorController* enemy) {
    if (!strike) return engine::Sequence(watch());
    return Burns() ? Burst(enemy) : Strike(enemy);
}
