#pragma once
// Rigid-body physics. Each PhysicsWorld is separate: the dice roll in a world of their own, the boulders in
// another, and a pre-simulated throw runs in a fresh world, so that nothing else can change its outcome.
// Worlds advance by a constant step, by hand (Step) or with game time every frame (SetAutoSimulation).
#include <QQuaternion>
#include <QString>
#include <QVector3D>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/scene3d/mesh_data.h"

namespace engine {

namespace physics_detail {
struct Body;
struct World;
}  // namespace physics_detail
class RigidBody;
namespace physics_detail {
RigidBody MakeHandle(std::weak_ptr<Body> body);
}

// Collider shapes, in the body's own frame, centred on its position.
struct BoxShape {
    QVector3D halfExtents{0.5f, 0.5f, 0.5f};
};
struct SphereShape {
    float radius = 0.5f;
};
struct ConvexHullShape {
    std::vector<QVector3D> points;
};
// Triangles; static bodies only.
struct MeshShape {
    std::vector<QVector3D> vertices;
    std::vector<uint32_t> indices;
};
using ColliderShape = std::variant<BoxShape, SphereShape, ConvexHullShape, MeshShape>;

// Colliders from a kit mesh placed by a transform: its triangles for static scenery, its hull for a body.
MeshShape MeshCollider(const MeshData& mesh, const QMatrix4x4& placement = {});
ConvexHullShape HullCollider(const MeshData& mesh, const QMatrix4x4& placement = {});

// How a body is made. Mass 0 makes a static body.
struct BodySettings {
    ColliderShape shape = BoxShape{};
    float mass = 0;
    QVector3D position;
    QQuaternion rotation;
    float friction = 0.5f;     // a contact uses the product of the two bodies' values
    float restitution = 0;     // likewise: a bounce needs both bodies to have some
    float linearDamping = 0;   // fraction of the speed lost per second, 0..1
    float angularDamping = 0;  // fraction of the spin lost per second, 0..1
    bool gravity = true;
    bool kinematic = false;  // moved only by SetPose; pushes dynamic bodies, is not pushed
    bool trigger = false;    // reports contacts but does not collide
    QString tag;             // read by collision handlers ("Ground")
};

struct Collision;

// A weak handle on a body of a world; reads as empty once the body or its world is gone.
class RigidBody {
public:
    RigidBody() = default;
    bool Valid() const { return !body.expired(); }
    explicit operator bool() const { return Valid(); }
    bool operator==(const RigidBody& other) const;

    QVector3D Position() const;
    QQuaternion Rotation() const;
    // Places the body; its velocities stay as they were.
    void SetPose(const QVector3D& position, const QQuaternion& rotation);

    QVector3D Velocity() const;
    void SetVelocity(const QVector3D& velocity);
    // Radians a second about each world axis.
    QVector3D AngularVelocity() const;
    void SetAngularVelocity(const QVector3D& radiansPerSecond);
    void Stop() {
        SetVelocity({});
        SetAngularVelocity({});
    }

    float Mass() const;
    void SetGravityEnabled(bool enabled);
    // A body without its collider keeps moving but touches nothing and reports nothing.
    void SetColliderEnabled(bool enabled);
    void SetKinematic(bool kinematic);

    const QString& Tag() const;
    // Called after the step in which a contact with another body began.
    void OnCollision(std::function<void(const Collision&)> handler);

private:
    friend RigidBody physics_detail::MakeHandle(std::weak_ptr<physics_detail::Body> body);
    friend class PhysicsWorld;
    explicit RigidBody(std::weak_ptr<physics_detail::Body> b) : body(std::move(b)) {}
    std::shared_ptr<physics_detail::Body> Lock() const;
    std::weak_ptr<physics_detail::Body> body;
};

// A contact that began in the last step, as seen by one of the two bodies.
struct Collision {
    RigidBody other;
    QVector3D point;    // world position of the first contact point, on this body
    QVector3D normal;   // world direction from the other body towards this one
    float impulse = 0;  // normal impulse summed over the contact points of the step
};

struct WorldSettings {
    QVector3D gravity{0, -9.81f, 0};
    double stepSeconds = 1.0 / 50;
    int maxStepsPerFrame = 8;  // a long frame drops time rather than spiralling
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(const WorldSettings& settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    RigidBody Add(const BodySettings& settings);
    void Remove(const RigidBody& body);
    int BodyCount() const;

    // Runs count constant steps now; contacts are reported after each.
    void Step(int count = 1);
    // Runs as many constant steps as fit in the time given plus what was left over last time.
    void Advance(double seconds);
    // While on, the world advances with game time once a frame, after behaviours start and before they
    // update.
    void SetAutoSimulation(bool on);

    int64_t StepsRun() const;

private:
    std::shared_ptr<physics_detail::World> world;
};

}  // namespace engine
