/*
 * Turns collider descriptions into Bullet shapes owned by a Body, and kit meshes into collider
 * descriptions. MeshCollider and HullCollider bake the placement into the points, and BuildShape
 * later picks the Bullet class from the variant's alternative. Unusable input throws
 * std::invalid_argument, and body.shape is then left unassigned.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/scene3d/physics_world.h"

namespace engine::physics_detail {
namespace {

std::unique_ptr<btCollisionShape> ConvexHull(const ConvexHullShape& hull) {
    if (hull.points.size() < 4) throw std::invalid_argument("a convex hull collider needs at least 4 points");
    auto shape = std::make_unique<btConvexHullShape>();
    // False puts off the bounding box update, which is done once below, after the margin that it
    // includes is set.
    for (const QVector3D& p : hull.points) shape->addPoint(ToBullet(p), false);
    // Bullet pads a hull by its margin; a thin one keeps a resting hull on its faces.
    shape->setMargin(0.005f);
    shape->recalcLocalAabb();
    return shape;
}

// Expects a body whose mesh arrays are still empty, as it appends to them.
void BuildMesh(Body& body, const MeshShape& mesh) {
    if (mesh.indices.size() < 3 || mesh.indices.size() % 3 != 0)
        throw std::invalid_argument("a mesh collider needs whole triangles");
    for (uint32_t i : mesh.indices) {
        if (i >= mesh.vertices.size()) throw std::invalid_argument("a mesh collider's index is out of range");
        body.meshIndices.push_back(int(i));
    }
    for (const QVector3D& v : mesh.vertices)
        body.meshVertices.insert(body.meshVertices.end(), {v.x(), v.y(), v.z()});
    btIndexedMesh part;
    part.m_numTriangles = int(body.meshIndices.size() / 3);
    // Bullet keeps these pointers and copies nothing, so the arrays live in the body and must not
    // grow or be freed while the shape exists.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(body.meshIndices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = int(mesh.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(body.meshVertices.data());
    part.m_vertexStride = 3 * sizeof(btScalar);
    body.meshArray = std::make_unique<btTriangleIndexVertexArray>();
    body.meshArray->addIndexedMesh(part, PHY_INTEGER);
    body.shape = std::make_unique<btBvhTriangleMeshShape>(body.meshArray.get(), true);
}

}  // namespace

void BuildShape(Body& body, const ColliderShape& shape, float mass) {
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        body.shape = std::make_unique<btBoxShape>(ToBullet(box->halfExtents));
    } else if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        body.shape = std::make_unique<btSphereShape>(sphere->radius);
    } else if (const auto* hull = std::get_if<ConvexHullShape>(&shape)) {
        body.shape = ConvexHull(*hull);
    } else {
        // Bullet's triangle mesh shape has no inertia for a moving body, so mass must be 0 here.
        if (mass > 0) throw std::invalid_argument("a mesh collider can only be static");
        BuildMesh(body, std::get<MeshShape>(shape));
    }
}

}  // namespace engine::physics_detail

namespace engine {

MeshShape MeshCollider(const MeshData& mesh, const QMatrix4x4& placement) {
    // Vertices keep their order, so the indices stay valid unchanged.
    MeshShape shape{{}, mesh.indices};
    for (const QVector3D& p : mesh.positions) shape.vertices.push_back(placement.map(p));
    return shape;
}

ConvexHullShape HullCollider(const MeshData& mesh, const QMatrix4x4& placement) {
    // Kit forms repeat a corner once per facet that meets there; the hull needs each point once.
    ConvexHullShape hull;
    for (const QVector3D& p : mesh.positions) {
        const QVector3D placed = placement.map(p);
        // Compared after placement, within 1e-5 units (squared, 1e-10): a box with 24 corner
        // entries, four to a face, ends with 8 points.
        if (std::none_of(hull.points.begin(), hull.points.end(),
                         [&](const QVector3D& q) { return (q - placed).lengthSquared() < 1e-10f; }))
            hull.points.push_back(placed);
    }
    return hull;
}

}  // namespace engine
