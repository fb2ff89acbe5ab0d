#pragma once
// The engine's own picking: a ray from the camera through a point of the view, tested against meshes
// placed by their world matrices. It needs no window, so taps on an unshown view pick what a player would.
// Everything here is in the scene's space, the camera looking down its own -z, screen points in pixels
// from the view's top left.
#include <QPointF>
#include <QSizeF>
#include <optional>
#include <vector>

#include "engine/scene3d/camera.h"
#include "engine/scene3d/mesh_data.h"

namespace engine {

struct Ray {
    QVector3D origin;
    QVector3D direction;  // unit length
    QVector3D At(float distance) const { return origin + direction * distance; }
};

// cameraWorld places the camera in the scene (its scene transform).
Ray ScreenRay(const CameraLens& lens, const QMatrix4x4& cameraWorld, const QSizeF& view,
              const QPointF& point);
// Where a scene point shows in the view, in pixels; empty when it lies behind the camera.
std::optional<QPointF> WorldToScreen(const CameraLens& lens, const QMatrix4x4& cameraWorld,
                                     const QSizeF& view, const QVector3D& point);

// Something that can be hit: its world matrix, its local bounds and, for an exact test, its triangles.
struct PickTarget {
    QMatrix4x4 world;
    Bounds bounds;
    const MeshData* mesh = nullptr;  // null: the bounds are the shape
    int id = 0;                      // handed back in the hit
};

struct RayHit {
    int id = 0;
    float distance = 0;  // along the ray, in scene units
    QVector3D point;
    QVector3D normal;   // of the surface hit, facing the ray
    int triangle = -1;  // -1 when the bounds were hit
};

// Every target the ray hits, nearest first; a target counts once, at its nearest hit.
std::vector<RayHit> RayTest(const Ray& ray, const std::vector<PickTarget>& targets);

// The distance along the ray to a triangle, or to a box, when it is hit in front of the origin.
std::optional<float> HitTriangle(const Ray& ray, const QVector3D& a, const QVector3D& b, const QVector3D& c);
std::optional<float> HitBox(const Ray& ray, const Bounds& box);

}  // namespace engine
