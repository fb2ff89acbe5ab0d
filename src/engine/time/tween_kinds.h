#pragma once
// Tweens with a shape of their own: rotations by Euler angles, jumps, paths, punches, shakes and look-at.
// Each reads its start at its first update, as every tween does, and moves from there.
#include <vector>

#include "engine/time/tween_value.h"

namespace engine {

// How an Euler rotation reaches its end: by the shortest turn on each axis, or by the whole difference, so
// that 0 to 720 makes two full turns.
enum class RotateMode { Shortest, Beyond360 };

Tween Rotate(Property<QVector3D> euler, QVector3D end, float duration,
             RotateMode mode = RotateMode::Shortest);

// Moves to `end` while hopping `count` times, each hop rising `power` above the straight line.
Tween Jump(Property<QVector3D> position, QVector3D end, float power, int count, float duration);

// How a path runs: in straight lines, or on a smooth curve through its waypoints whose segments are measured
// with `resolution` samples each. With `face`, the object also turns to look along the path, `lookAhead` (a
// share of the path) in front of where it is, its own `forwardAxis` leading.
enum class PathKind { Linear, CatmullRom };
struct PathOptions {
    PathKind kind = PathKind::Linear;
    int resolution = 10;
    std::function<void(const QQuaternion&)> face;
    float lookAhead = 0.001f;
    QVector3D forwardAxis{0, 0, 1};
    QVector3D up{0, 1, 0};
};

// Moves from where it is through the waypoints at an even speed.
Tween Path(Property<QVector3D> position, std::vector<QVector3D> waypoints, float duration,
           PathOptions options = {});

// The orientation that faces `forward` with `up` as near to up as it can be (+z forward, +y up).
QQuaternion LookRotation(QVector3D forward, QVector3D up = {0, 1, 0});
// Turns to face `point` from where `position` says the object is at the first update.
Tween LookAt(Property<QQuaternion> rotation, std::function<QVector3D()> position, QVector3D point,
             float duration, QVector3D up = {0, 1, 0});

namespace detail {

// Offsets from the start, passed through at even intervals; the last is always zero.
template <class T>
class WaypointTween : public TweenCore {
public:
    WaypointTween(Watch owner, Property<T> property, std::vector<T> offsets)
        : TweenCore(std::move(owner)), property(std::move(property)), offsets(std::move(offsets)) {
        target = this->property.object;
    }

protected:
    void Begin() override { start = property.get(); }
    void Apply(double eased, int, double) override {
        const float along = std::clamp(float(eased), 0.0f, 1.0f) * float(offsets.size());
        const size_t i = std::min(size_t(along), offsets.size() - 1);
        const T from = i == 0 ? T{} : offsets[i - 1];
        property.set(start + from + (offsets[i] - from) * (along - float(i)));
    }

    Property<T> property;
    std::vector<T> offsets;
    T start{};
};

// Factors of the punch for each waypoint: out to the full punch, back past the start by `elasticity`,
// dying away to rest.
std::vector<float> PunchFactors(float duration, int vibrato, float elasticity);
// Offsets of a shake of the given strength over 1 to 3 axes, drawn from the looks generator.
std::vector<QVector3D> ShakeOffsets(QVector3D strength, int axes, float duration, int vibrato,
                                    float randomness, bool fadeOut);

template <class T>
T FromVector3D(const QVector3D& v) {
    if constexpr (std::is_same_v<T, float>) {
        return v.x();
    } else if constexpr (std::is_same_v<T, QVector2D>) {
        return v.toVector2D();
    } else {
        return v;
    }
}

template <class T>
QVector3D ToVector3D(const T& v) {
    if constexpr (std::is_same_v<T, float>) {
        return {v, 0, 0};
    } else if constexpr (std::is_same_v<T, QVector2D>) {
        return v.toVector3D();
    } else {
        return v;
    }
}

template <class T>
constexpr int kAxes = std::is_same_v<T, float>       ? 1
                      : std::is_same_v<T, QVector2D> ? 2
                                                     : 3;

}  // namespace detail

// Knocks a value out by `punch` and lets it spring back to where it was, swinging `vibrato` times a second;
// elasticity 0 stops at the start, 1 swings as far past it as the punch went. For float, 2D and 3D vectors.
template <class T>
Tween Punch(Property<T> property, T punch, float duration, int vibrato = 10, float elasticity = 1) {
    std::vector<T> offsets;
    for (float factor : detail::PunchFactors(duration, vibrato, elasticity))
        offsets.push_back(punch * factor);
    Watch owner = property.owner;
    return detail::Launch<detail::WaypointTween<T>>(std::move(owner), duration, std::move(property),
                                                    std::move(offsets));
}

// Shakes a value around where it was, `vibrato` times a second, up to `strength` on each axis; randomness
// (0 to 180 degrees) turns each swing away from straight back, and fadeOut makes the swings die away.
template <class T>
Tween Shake(Property<T> property, T strength, float duration, int vibrato = 10, float randomness = 90,
            bool fadeOut = true) {
    std::vector<T> offsets;
    for (const QVector3D& offset : detail::ShakeOffsets(detail::ToVector3D(strength), detail::kAxes<T>,
                                                        duration, vibrato, randomness, fadeOut)) {
        offsets.push_back(detail::FromVector3D<T>(offset));
    }
    Watch owner = property.owner;
    return detail::Launch<detail::WaypointTween<T>>(std::move(owner), duration, std::move(property),
                                                    std::move(offsets));
}

}  // namespace engine
