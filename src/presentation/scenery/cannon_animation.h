#pragma once
// The war camp's cannon, which fires over the field now and then: smoke at the muzzle, a flash, the barrel's
// recoil, a boom and a jolt of the camera. It fires every `animPlayInterval` seconds of the match, the first
// time after one interval, and cannot fire again until a shot is over. Each shot moves the prop's "shot" (the
// recoil) and "puff" (the smoke) from 0 to 1 and switches its "flash" and "smoke"; its template draws them.
#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/handle.h"

class CannonAnimation : public engine::Behaviour {
public:
    // One shot at once, unless one is running.
    void onClicked();
    bool firing() const { return !ready; }
    int shots() const { return fired; }

protected:
    void Start() override;

private:
    void Effects(const char* effect, bool on) const;
    void Drive(const char* value, float seconds) const;

    engine::Handle prop{this, "prop"};
    engine::Tuned<float> animPlayInterval{this, "animPlayInterval", 61};
    engine::Tuned<float> shootVfxDelay{this, "shootVfxDelay", 0.2f};
    engine::Tuned<float> shootVfxDuration{this, "shootVfxDuration", 3.6f};
    engine::Tuned<float> smokeVfxDelay{this, "smokeVfxDelay", 0.1f};
    engine::Tuned<float> smokeVfxDuration{this, "smokeVfxDuration", 3.6f};
    engine::Tuned<float> animDelay{this, "animDelay", 0.2f};
    engine::Tuned<float> disableDuration{this, "disableDuration", 4};
    engine::Tuned<float> recoilSeconds{this, "recoilSeconds", 1.2f};
    engine::Tuned<QString> cannonClip{this, "cannonClip", QString("sound/cards/cannon")};
    float _shakeDuration = 0.45f, _shakeStrength = 0.25f, _shakeRandomness = 100;
    int _shakeVibrato = 20;
    bool ready = true;
    int fired = 0;
};
