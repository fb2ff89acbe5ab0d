/*
 * Casts rays at placed targets and converts between view pixels and scene space. RayTest hands
 * each target to HitTarget, which moves the ray into the target's own space, tries the bounds and
 * then any triangles, and brings the hit back to scene units so that targets of different scale
 * can be sorted together. ScreenRay makes the ray for a view point, and WorldToScreen goes the
 * other way.
 */
#include "engine/scene3d/ray_test.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// The ray in a target's own space; the distance along it is converted back to scene units.
struct LocalRay {
    Ray ray;
    float scale;  // scene units per local unit along the ray
};

// The mapped direction is made unit length again and its shrinkage kept as scale. For a target
// scaled by 2, a unit direction maps to length 0.5, so scale is 2 and a local distance of 3 means
// 6 scene units. A matrix without an inverse, such as one with a zero scale, cannot be hit.
std::optional<LocalRay> ToLocal(const Ray& ray, const QMatrix4x4& world) {
    bool invertible = false;
    const QMatrix4x4 inverse = world.inverted(&invertible);
    if (!invertible) return std::nullopt;
    const QVector3D origin = inverse.map(ray.origin);
    const QVector3D direction = inverse.mapVector(ray.direction);
    const float length = direction.length();
    if (length <= 0) return std::nullopt;
    return LocalRay{{origin, direction / length}, 1 / length};
}

// Picks the face whose plane lies nearest to p. In a box from -1 to 1, the point (1, 0.2, 0) has
// gaps 0, 0.8 and 1, so the normal is +x. On an edge the earlier axis wins.
QVector3D BoxNormal(const Bounds& box, const QVector3D& p) {
    const QVector3D size = box.Size(), centre = box.Centre();
    QVector3D best;
    float nearest = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2, offset = p[axis] - centre[axis];
        if (const float gap = std::abs(half - std::abs(offset)); gap < nearest) {
            nearest = gap;
            best = QVector3D();
            best[axis] = offset < 0 ? -1 : 1;
        }
    }
    return best;
}

std::optional<RayHit> HitTarget(const Ray& ray, const PickTarget& target) {
    const auto local = ToLocal(ray, target.world);
    if (!local || target.bounds.Empty()) return std::nullopt;
    // The bounds also gate the mesh test, so they must enclose the mesh or hits on parts outside
    // them are lost.
    const auto boxDistance = HitBox(local->ray, target.bounds);
    if (!boxDistance) return std::nullopt;
    RayHit hit{.id = target.id};
    QVector3D localNormal;
    float localDistance = *boxDistance;
    if (!target.mesh) {
        localNormal = BoxNormal(target.bounds, local->ray.At(localDistance));
    } else {
        const MeshData& mesh = *target.mesh;
        // Starts again from the maximum, because the box is entered no later than its triangles
        // and its distance would reject them.
        localDistance = std::numeric_limits<float>::max();
        for (int t = 0; t < mesh.TriangleCount(); ++t) {
            const QVector3D& a = mesh.positions[mesh.indices[3 * t]];
            const QVector3D& b = mesh.positions[mesh.indices[3 * t + 1]];
            const QVector3D& c = mesh.positions[mesh.indices[3 * t + 2]];
            if (auto d = HitTriangle(local->ray, a, b, c); d && *d < localDistance) {
                localDistance = *d;
                localNormal = QVector3D::normal(a, b, c);
                hit.triangle = t;
            }
        }
        if (hit.triangle < 0) return std::nullopt;
    }
    hit.distance = localDistance * local->scale;
    hit.point = ray.At(hit.distance);
    // Normals go by the inverse transpose, so that a squashed target still reports the true facing.
    QVector3D worldNormal = target.world.inverted().transposed().mapVector(localNormal).normalized();
    // HitTriangle accepts both sides of a triangle, so a hit from behind needs its normal turned
    // to face the ray.
    if (QVector3D::dotProduct(worldNormal, ray.direction) > 0) worldNormal = -worldNormal;
    hit.normal = worldNormal;
    return hit;
}

}  // namespace

// Unprojects the point at both depth limits. In an 800 by 600 view, pixel (0, 0) becomes (-1, 1)
// and (400, 300) becomes (0, 0). The origin lies on the near plane, so hit distances count from
// there and not from the camera.
Ray ScreenRay(const CameraLens& lens, const QMatrix4x4& cameraWorld, const QSizeF& view,
              const QPointF& point) {
    const float aspect = float(view.width() / view.height());
    const QMatrix4x4 inverse = (lens.Projection(aspect) * cameraWorld.inverted()).inverted();
    // Normalised device coordinates: x right, y up, -1..1.
    const float x = float(2 * point.x() / view.width() - 1), y = float(1 - 2 * point.y() / view.height());
    const QVector3D nearPoint = inverse.map(QVector3D(x, y, -1));
    const QVector3D farPoint = inverse.map(QVector3D(x, y, 1));
    return {nearPoint, (farPoint - nearPoint).normalized()};
}

std::optional<QPointF> WorldToScreen(const CameraLens& lens, const QMatrix4x4& cameraWorld,
                                     const QSizeF& view, const QVector3D& point) {
    const QVector3D inCamera = cameraWorld.inverted().map(point);
    // Must come before the projection, whose perspective divide would mirror a point behind the
    // camera into the view. Points in front but outside the view still return pixels beyond its
    // edges.
    if (inCamera.z() >= 0) return std::nullopt;
    const QVector3D ndc = lens.Projection(float(view.width() / view.height())).map(inCamera);
    return QPointF((ndc.x() + 1) / 2 * view.width(), (1 - ndc.y()) / 2 * view.height());
}

// Möller-Trumbore test: u and v are the weights of b and c at the hit, t the distance. For a
// (0,0,0), b (1,0,0), c (0,1,0) and a ray from (0.25,0.25,2) along -z, u and v are 0.25 and t is
// 2.
std::optional<float> HitTriangle(const Ray& ray, const QVector3D& a, const QVector3D& b, const QVector3D& c) {
    constexpr float eps = 1e-7f;
    const QVector3D e1 = b - a, e2 = c - a;
    const QVector3D p = QVector3D::crossProduct(ray.direction, e2);
    const float det = QVector3D::dotProduct(e1, p);
    if (std::abs(det) < eps) return std::nullopt;  // parallel to the triangle
    const float inv = 1 / det;
    const QVector3D s = ray.origin - a;
    const float u = QVector3D::dotProduct(s, p) * inv;
    if (u < 0 || u > 1) return std::nullopt;
    const QVector3D q = QVector3D::crossProduct(s, e1);
    const float v = QVector3D::dotProduct(ray.direction, q) * inv;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float t = QVector3D::dotProduct(e2, q) * inv;
    if (t < 0) return std::nullopt;
    return t;
}

// Intersects the spans in which the ray is between each pair of faces. From z 5 along -z, a box
// from -1 to 1 gives 4 to 6, so the result is 4. Starting enter at 0 rejects boxes behind the
// origin and returns 0 from inside one.
std::optional<float> HitBox(const Ray& ray, const Bounds& box) {
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis], d = ray.direction[axis];
        // A ray parallel to this pair of faces would divide by zero; it only has to start between
        // them.
        if (std::abs(d) < 1e-12f) {
            if (o < box.min[axis] || o > box.max[axis]) return std::nullopt;
            continue;
        }
        float t0 = (box.min[axis] - o) / d, t1 = (box.max[axis] - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

std::vector<RayHit> RayTest(const Ray& ray, const std::vector<PickTarget>& targets) {
    std::vector<RayHit> hits;
    for (const PickTarget& target : targets)
        if (auto hit = HitTarget(ray, target)) hits.push_back(*hit);
    // Stable, so targets at equal distances keep the caller's order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine
