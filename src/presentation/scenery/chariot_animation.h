#pragma once
// The chariot that now and then races across Thar's dunes behind the board, its wheels rumbling. In a
// match it rides by itself; the tutorial starts it with PlayAnimation. Each ride moves the prop's "ride"
// property from 0 to 1; the prop's template lays the course and turns the wheels from it.
#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/handle.h"

class ChariotAnimation : public engine::Behaviour {
public:
    // Starts the rides: one after `animPlayInterval` seconds, and again after every interval.
    void PlayAnimation();
    // One ride at once, its sound `sfxDelay` seconds in.
    void onClicked();
    bool playing() const { return started; }

protected:
    void Start() override;

private:
    engine::Handle prop{this, "prop"};
    engine::Tuned<float> animPlayInterval{this, "animPlayInterval", 83};
    engine::Tuned<float> sfxDelay{this, "sfxDelay", 0.75f};
    engine::Tuned<float> rideSeconds{this, "rideSeconds", 9};
    engine::Tuned<QString> chariotClip{this, "chariotClip", QString("sound/arena/chariot")};
    bool started = false;
};
