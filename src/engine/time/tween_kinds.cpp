/*
 * Computes what rotations, jumps, paths, look-at turns, punches and shakes show at a given
 * progress. The factories at the end launch the tween kinds onto the timeline; Begin then fixes
 * the start and goal when the delay is over, and Apply derives each value from those and the eased
 * progress alone, never from the last frame. Jumps, paths and quaternion turns ignore the loop and
 * cycle counts, so an incremental loop follows the same course as a restart. Punches and shakes
 * are prepared here as lists of swings that end at zero.
 */
#include "engine/time/tween_kinds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/data/random.h"

namespace engine {
namespace detail {
namespace {

// The turn from one angle to another in (-180, 180]; exactly half a turn keeps the direction it was given.
float ShortestTurn(float degrees) {
    // Going from 350 to 10 is a change of -340, which fmod leaves alone and the last test turns
    // into +20.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// Moves Euler angles, each axis taking its own short way unless the mode is Beyond360 or the
// amount is relative. The end is rebuilt from the start, so 350 to 10 finishes at 370, the same
// pose reached without turning back.
class RotationTween : public ValueTween<QVector3D> {
public:
    RotationTween(Watch owner, Property<QVector3D> euler, QVector3D end, RotateMode mode)
        : ValueTween(std::move(owner), std::move(euler), end), mode(mode) {}

protected:
    void Begin() override {
        ValueTween::Begin();
        if (relative || mode == RotateMode::Beyond360) return;
        change = {ShortestTurn(change.x()), ShortestTurn(change.y()), ShortestTurn(change.z())};
        end = start + change;
    }

private:
    RotateMode mode;
};

// Moves in a straight line and adds parabolic hops on y. Only the line follows an ease that
// overshoots; the hops use clamped progress, so they add no height beyond either end.
class JumpTween : public TweenCore {
public:
    JumpTween(Watch owner, Property<QVector3D> position, QVector3D goal, float power, int count)
        : TweenCore(std::move(owner)),
          property(std::move(position)),
          goal(goal),
          power(power),
          count(std::max(count, 1)) {
        // Read from the member, because the parameter has already been moved from.
        target = property.object;
    }

protected:
    void Begin() override {
        start = property.get();
        end = relative ? start + goal : goal;
    }
    void Apply(double eased, int, double) override {
        QVector3D at = start + (end - start) * float(eased);
        const float hops = std::clamp(float(eased), 0.0f, 1.0f) * float(count);
        // The last hop would wrap to 0 anyway, but testing for it also keeps rounding from leaving
        // the landing in the air.
        const float f = hops >= float(count) ? 0 : hops - std::floor(hops);
        // 4f(1 - f) is 0 at both ends of a hop and 1 in its middle, so power is the peak height.
        // With two hops, progress 0.25 gives f = 0.5, the top of the first.
        at.setY(at.y() + power * 4 * f * (1 - f));
        property.set(at);
    }

private:
    Property<QVector3D> property;
    QVector3D goal, start, end;
    float power;
    int count;
};

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape its direction there.
QVector3D CatmullRom(const QVector3D& p0, const QVector3D& p1, const QVector3D& p2, const QVector3D& p3,
                     float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f *
           (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

// Follows a polyline by distance rather than by waypoint, so linear easing gives an even speed
// however unevenly the points are spaced. Begin puts the current position in front of the
// waypoints and measures the line; Apply looks up a distance on it and, when a face callback is
// set, reports the direction of travel.
class PathTween : public TweenCore {
public:
    PathTween(Watch owner, Property<QVector3D> position, std::vector<QVector3D> waypoints,
              PathOptions options)
        : TweenCore(std::move(owner)),
          property(std::move(position)),
          waypoints(std::move(waypoints)),
          options(std::move(options)) {
        target = property.object;
        // Smooth divides by the resolution; at 1 it adds no points between waypoints and the path
        // is straight.
        this->options.resolution = std::max(this->options.resolution, 1);
    }

protected:
    void Begin() override {
        std::vector<QVector3D> points{property.get()};
        // Relative waypoints are all offsets from the starting position, not from one another.
        for (const QVector3D& p : waypoints) points.push_back(relative ? points.front() + p : p);
        line = options.kind == PathKind::Linear ? points : Smooth(points);
        // Runs parallel to line: lengths[i] is the distance travelled on reaching line[i].
        lengths = {0};
        for (size_t i = 1; i < line.size(); ++i)
            lengths.push_back(lengths.back() + (line[i] - line[i - 1]).length());
        // Undoes the model's own forward axis. Multiplied on the right in Apply, it acts first, so
        // forwardAxis ends up pointing along the path.
        if (options.face) turn = LookRotation(options.forwardAxis, options.up).inverted();
    }

    void Apply(double eased, int, double) override {
        const float total = lengths.back();
        const float along = std::clamp(float(eased), 0.0f, 1.0f) * total;
        property.set(At(along));
        if (!options.face || total <= 0) return;
        const float ahead = std::max(options.lookAhead, 1e-4f) * total;
        // Near the end the window slides back instead of shrinking. On a path of 10 with a
        // look-ahead of 0.01, the last direction is taken from 9.9 to 10.
        const float from = std::min(along, total - ahead);
        const QVector3D direction = At(from + ahead) - At(from);
        // Where the two points coincide there is no direction, so the last facing is kept.
        if (!direction.isNull()) options.face(LookRotation(direction, options.up) * turn);
    }

private:
    // The point `along` units from the start, by arc length.
    QVector3D At(float along) const {
        if (line.size() < 2 || lengths.back() <= 0) return line.back();
        // Finds the segment's far end; the clamp keeps i - 1 valid and holds the full distance on
        // the last segment. With lengths {0, 2, 5}, a distance of 3 gives i = 2 and f = 1/3.
        const size_t i = std::clamp<size_t>(
            size_t(std::upper_bound(lengths.begin(), lengths.end(), along) - lengths.begin()), 1,
            line.size() - 1);
        const float span = lengths[i] - lengths[i - 1];
        // Repeated waypoints make a segment of zero length, which must not be divided by.
        const float f = span > 0 ? std::clamp((along - lengths[i - 1]) / span, 0.0f, 1.0f) : 1;
        return line[i - 1] + (line[i] - line[i - 1]) * f;
    }

    // The first and last points stand in for their missing neighbours. Each waypoint is added as
    // given rather than computed, so the path meets it exactly; three points at resolution 10 give
    // 21.
    std::vector<QVector3D> Smooth(const std::vector<QVector3D>& points) const {
        std::vector<QVector3D> out{points.front()};
        const size_t n = points.size();
        for (size_t i = 0; i + 1 < n; ++i) {
            const QVector3D& p0 = points[i == 0 ? 0 : i - 1];
            const QVector3D& p3 = points[std::min(i + 2, n - 1)];
            for (int s = 1; s < options.resolution; ++s) {
                out.push_back(
                    CatmullRom(p0, points[i], points[i + 1], p3, float(s) / float(options.resolution)));
            }
            out.push_back(points[i + 1]);
        }
        return out;
    }

    Property<QVector3D> property;
    std::vector<QVector3D> waypoints, line;
    std::vector<float> lengths;
    PathOptions options;
    QQuaternion turn;
};

// Works out its goal only in Begin, so the position is read when the delay is over. The base class
// gets a placeholder goal, which must be replaced before QuaternionTween::Begin reads it.
class LookAtTween : public QuaternionTween {
public:
    LookAtTween(Watch owner, Property<QQuaternion> rotation, std::function<QVector3D()> position,
                QVector3D point, QVector3D up)
        : QuaternionTween(std::move(owner), std::move(rotation), {}),
          position(std::move(position)),
          point(point),
          up(up) {}

protected:
    void Begin() override {
        const QVector3D forward = point - position();
        goal = forward.isNull() ? property.get() : LookRotation(forward, up);
        QuaternionTween::Begin();
    }

private:
    std::function<QVector3D()> position;
    QVector3D point, up;
};

// Vibrato counts swings per second: 10 over 0.5 s gives 5. At least one is returned, since the
// callers divide by it.
int Swings(float duration, int vibrato) {
    return std::max(1, int(std::lround(float(std::max(vibrato, 0)) * duration)));
}

// A direction on the unit sphere, even over its surface.
QVector3D RandomDirection(Random& random) {
    // Equal slices of z cover equal areas of a sphere, so a uniform z avoids crowding at the
    // poles.
    const float z = random.Range(-1.0f, 1.0f);
    const float phi = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

// Each swing heads back the way the last came, turned by up to `randomness` degrees.
QVector3D NextDirection(Random& random, const QVector3D& last, int axes, float randomness) {
    const float turn = randomness > 0 ? random.Range(-randomness, randomness) : 0;
    if (axes == 1) return -last;
    if (axes == 2) {
        const float angle =
            std::atan2(last.y(), last.x()) + std::numbers::pi_v<float> + qDegreesToRadians(turn);
        return {std::cos(angle), std::sin(angle), 0};
    }
    // Normalizing keeps rounding errors from building up, as each direction is made from the one
    // before.
    return QQuaternion::fromAxisAndAngle(RandomDirection(random), turn).rotatedVector(-last).normalized();
}

}  // namespace

void QuaternionTween::Begin() {
    const QQuaternion found = property.get();
    // Multiplying on the right applies the relative turn in the object's own axes, not the
    // parent's.
    const QQuaternion given = relative ? found * goal : goal;
    start = from ? given : found;
    end = from ? found : given;
}

void QuaternionTween::Apply(double eased, int, double) {
    property.set(eased >= 1 ? end : QQuaternion::slerp(start, end, float(eased)));
}

// Gives the share of the punch at each swing. Duration 1, vibrato 4 and elasticity 0.5 give 1,
// -0.375, 0.25, -0.125 and 0: the first is always full, the rest alternate and fade, and the
// closing 0 returns to rest.
std::vector<float> PunchFactors(float duration, int vibrato, float elasticity) {
    const int swings = Swings(duration, vibrato);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<float> factors;
    for (int i = 0; i < swings; ++i) {
        const float fade = 1 - float(i) / float(swings);
        factors.push_back(i == 0 ? 1.0f : (i % 2 ? -elasticity : elasticity) * fade);
    }
    factors.push_back(0);
    return factors;
}

std::vector<QVector3D> ShakeOffsets(QVector3D strength, int axes, float duration, int vibrato,
                                    float randomness, bool fadeOut) {
    Random& random = looks();
    const int swings = Swings(duration, vibrato);
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    QVector3D direction;
    if (axes == 1) direction = {random.Chance(0.5) ? 1.0f : -1.0f, 0, 0};
    if (axes == 2) {
        // The first swing leaves along +x, turned by the randomness, so a shake of strength (5, 0) is never
        // lost to an angle that happens to point along y.
        const float angle = qDegreesToRadians(randomness > 0 ? random.Range(-randomness, randomness) : 0.0f);
        direction = {std::cos(angle), std::sin(angle), 0};
    }
    if (axes == 3) direction = RandomDirection(random);
    std::vector<QVector3D> offsets;
    for (int i = 0; i < swings; ++i) {
        if (i > 0) direction = NextDirection(random, direction, axes, randomness);
        // Five swings fade as 1, 0.8, 0.6, 0.4 and 0.2.
        const float fade = fadeOut ? 1 - float(i) / float(swings) : 1;
        // The vectors multiply component by component, so an axis with zero strength stays still.
        offsets.push_back(direction * strength * fade);
    }
    // The zero vector brings the shake back to where it began.
    offsets.emplace_back();
    return offsets;
}

}  // namespace detail

Tween To(Property<QQuaternion> rotation, QQuaternion end, float duration) {
    Watch owner = rotation.owner;
    return detail::Launch<detail::QuaternionTween>(std::move(owner), duration, std::move(rotation), end);
}

Tween Rotate(Property<QVector3D> euler, QVector3D end, float duration, RotateMode mode) {
    Watch owner = euler.owner;
    return detail::Launch<detail::RotationTween>(std::move(owner), duration, std::move(euler), end, mode);
}

Tween Jump(Property<QVector3D> position, QVector3D end, float power, int count, float duration) {
    Watch owner = position.owner;
    return detail::Launch<detail::JumpTween>(std::move(owner), duration, std::move(position), end, power,
                                             count);
}

Tween Path(Property<QVector3D> position, std::vector<QVector3D> waypoints, float duration,
           PathOptions options) {
    Watch owner = position.owner;
    return detail::Launch<detail::PathTween>(std::move(owner), duration, std::move(position),
                                             std::move(waypoints), std::move(options));
}

// Turns +z onto forward with +y as near to up as it can be. A zero forward gives no direction to
// face, so LookAtTween and PathTween test for it before calling with a computed one.
QQuaternion LookRotation(QVector3D forward, QVector3D up) {
    return QQuaternion::fromDirection(forward.normalized(), up);
}

Tween LookAt(Property<QQuaternion> rotation, std::function<QVector3D()> position, QVector3D point,
             float duration, QVector3D up) {
    Watch owner = rotation.owner;
    return detail::Launch<detail::LookAtTween>(std::move(owner), duration, std::move(rotation),
                                               std::move(position), point, up);
}

}  // namespace engine
