#pragma once
// Reports the die's first contact of a throw, which starts the hand-over of the result, and shakes the
// camera when a six touches the ground. Only the live run's contacts reach it.
#include "engine/audio/audio_clip.h"
#include "engine/core/lifetime.h"
#include "engine/scene3d/physics.h"

class DiceCollisonControl {
public:
    // A new throw: the next contact is its first; a six waits for the ground.
    void Arm(bool isSix);
    // Every contact of the die; owner bounds the delayed shake.
    void OnContact(const engine::Collision& collision, engine::Watch owner);

    bool hasCollided = false;
    bool isValue6 = false;
    float _shakeDuration = 0.45f;
    float _shakeStrength = 0.25f;
    int _shakeVibrato = 20;
    float _shakeRandomness = 100;
    engine::ClipRef diceRolledClip;
};
