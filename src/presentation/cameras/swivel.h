#pragma once
// Whether a swivel step of the 3D rig may be taken: the limits are tested before the step, so a step
// may end a little beyond them.

enum class SwivelDirection { Right, Left };

struct SwivelLimits {
    float maxRightSwivelAngle = 145;  // a right step only while the yaw is at least this
    float maxLeftSwivelAngle = 215;   // a left step only while the yaw is at most this
};

// `yaw` in degrees, read in 0..360.
inline bool CanSwivel(SwivelDirection direction, float yaw, bool isStopped, const SwivelLimits& limits = {}) {
    if (isStopped) return false;
    return direction == SwivelDirection::Right ? yaw >= limits.maxRightSwivelAngle
                                               : yaw <= limits.maxLeftSwivelAngle;
}

// The relative yaw of one step: right turns the rig's yaw down, left up.
inline float SwivelStep(SwivelDirection direction, float rotateSpeed, float frameSeconds) {
    const float step = rotateSpeed * frameSeconds;
    return direction == SwivelDirection::Right ? -step : step;
}
