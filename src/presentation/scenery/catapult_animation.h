#pragma once
// The war camp's catapult, which hurls a stone over the hills now and then: the arm swings up and throws,
// the stone flies off, a blast sounds where it lands and the camera jolts, and a new stone forms in the cup
// while the arm winds back. It launches every `_animationDelay` seconds of the match, the first time after
// one delay. A launch moves the prop's "launch" from 0 to 1 (arm and stone) and its "ball" (the stone in
// the cup, 0 dissolved to 1 whole); the prop's template draws them.
#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/handle.h"

class CatapultAnimation : public engine::Behaviour {
public:
    // One launch at once.
    void onClicked();
    // The stone's landing: a blast and a jolt of the camera.
    void PlayBlastClip() const;
    // The stone in the cup dissolves to `dissovleValue` (1 gone, 0 whole) over `duration` seconds.
    void ReDissolveBall(float dissovleValue, float duration);
    int launches() const { return launched; }

protected:
    void Start() override;

private:
    void PlayOnWeaponSource(const QString& clip) const;

    engine::Handle prop{this, "prop"};
    engine::Tuned<float> _animationDelay{this, "_animationDelay"};
    engine::Tuned<float> launchSeconds{this, "launchSeconds", 3.2f};
    // Moments of a launch, as fractions of it: the stone leaves the cup, lands, and a new one forms.
    engine::Tuned<float> releaseAt{this, "releaseAt", 0.08f};
    engine::Tuned<float> landAt{this, "landAt", 0.55f};
    engine::Tuned<float> reloadAt{this, "reloadAt", 0.7f};
    engine::Tuned<QString> _catapultLaunchSfx{this, "_catapultLaunchSfx", QString("sound/arena/catapult")};
    engine::Tuned<QString> blastClip{this, "blastClip", QString("sound/match/entrance_blast")};
    float _shakeDuration = 0.45f, _shakeStrength = 0.25f, _shakeRandomness = 100;
    int _shakeVibrato = 20;
    float dissolve = 0;
    int launched = 0;
};
