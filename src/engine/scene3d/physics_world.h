#pragma once
// The Bullet side of the physics layer, shared by its source files only.
#include <btBulletDynamicsCommon.h>

#include <set>

#include "engine/scene3d/physics.h"

namespace engine::physics_detail {

inline btVector3 ToBullet(const QVector3D& v) {
    return {v.x(), v.y(), v.z()};
}
inline QVector3D FromBullet(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}
btQuaternion ToBullet(const QQuaternion& q);
QQuaternion FromBullet(const btQuaternion& q);

struct Body : std::enable_shared_from_this<Body> {
    World* world = nullptr;
    int64_t serial = 0;  // creation order: keeps reports in a stable order
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btRigidBody> rigid;
    // A cube is simulated in the one of its 24 equivalent orientations nearest to no turn; `turn` is the
    // symmetry between that and the orientation asked for. See PlaceRotation.
    bool cubic = false;
    btMatrix3x3 turn = btMatrix3x3::getIdentity();
    QString tag;
    float mass = 0;
    bool kinematic = false;
    bool colliderEnabled = true;
    bool gravity = true;
    std::function<void(const Collision&)> onCollision;

    bool Static() const { return mass <= 0 && !kinematic; }
    // Puts the body back into the world with its present flags, mass and filters.
    void Rejoin();
    // Sets the pose; returns the transform that the simulation uses.
    btTransform Place(const QVector3D& position, const QQuaternion& rotation);
    QQuaternion Rotation() const;
    void ApplyMass();
    void ApplyGravity();
};

struct World {
    explicit World(const WorldSettings& s);
    ~World();

    WorldSettings settings;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<std::shared_ptr<Body>> bodies;
    int64_t nextSerial = 0;
    std::set<std::pair<int64_t, int64_t>> touching;  // pairs in contact after the last step
    double carried = 0;
    int64_t stepsRun = 0;
    bool autoSimulation = false;

    // The worlds hold a few bodies: the default pools (thousands of contacts, cleared on creation) would
    // cost more than a whole throw. A full pool falls back to the heap.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 64;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
        return info;
    }

    void StepOnce();
    void Advance(double seconds, int maxSteps);
    void ReportContacts();
};

// Makes the Bullet shape for a body's collider.
void BuildShape(Body& body, const ColliderShape& shape, float mass);

}  // namespace engine::physics_detail
