#pragma once
// The punches and shakes that the 2D and 3D handles share, over each one's own kind of position, scale
// and rotation: Self gives them as punchedPosition(), punchedScale() and punchedRotation().
#include "engine/time/tween_kinds.h"

namespace engine {

template <class Self, class Position, class Scale, class Rotation>
class PunchAndShake {
public:
    // Knocks the value out and lets it spring back, swinging `vibrato` times a second.
    Tween TweenPunchScale(Scale punch, float seconds, int vibrato = 10, float elasticity = 1) const {
        return Punch(self().punchedScale(), punch, seconds, vibrato, elasticity);
    }
    Tween TweenPunchRotation(Rotation degrees, float seconds, int vibrato = 10, float elasticity = 1) const {
        return Punch(self().punchedRotation(), degrees, seconds, vibrato, elasticity);
    }
    // Shakes it about where it is; the looks generator draws the swings.
    Tween TweenShakePosition(Position strength, float seconds, int vibrato = 10, float randomness = 90,
                             bool fadeOut = true) const {
        return Shake(self().punchedPosition(), strength, seconds, vibrato, randomness, fadeOut);
    }
    Tween TweenShakeRotation(Rotation degrees, float seconds, int vibrato = 10, float randomness = 90,
                             bool fadeOut = true) const {
        return Shake(self().punchedRotation(), degrees, seconds, vibrato, randomness, fadeOut);
    }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
};

}  // namespace engine
