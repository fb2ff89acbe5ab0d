/*
 * Puts light handles in front of Bullet's rigid bodies and steps the worlds that hold them. A
 * world's list owns its bodies, while a RigidBody has a weak reference that it locks for the
 * length of a call; once the body is gone, getters give defaults and setters do nothing. Worlds
 * are stepped by hand or join a list that a single frame callback advances.
 */
#include "engine/scene3d/physics.h"

#include <limits>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/scene3d/physics_world.h"

namespace engine {
namespace physics_detail {

RigidBody MakeHandle(std::weak_ptr<Body> body) {
    return RigidBody(std::move(body));
}

}  // namespace physics_detail

using namespace physics_detail;

namespace {

// Weak references, so the list keeps no world alive. A world that is switched off stays listed and
// is passed over by its flag.
std::vector<std::weak_ptr<World>>& AutoWorlds() {
    static std::vector<std::weak_ptr<World>> worlds;
    return worlds;
}

// One frame step serves every world that simulates by itself.
void AdvanceAutoWorlds() {
    auto& worlds = AutoWorlds();
    std::erase_if(worlds, [](auto& w) { return w.expired(); });
    auto due = worlds;  // a handler may switch worlds on or off
    // The lock holds the world through its own step even if a handler drops it. The flag is read
    // at each turn, so a handler in one world can still stop a later one this frame.
    for (auto& weak : due)
        if (auto world = weak.lock(); world && world->autoSimulation)
            world->Advance(clock().DeltaTime(), world->settings.maxStepsPerFrame);
}

// Needs body.shape to be set: Bullet keeps the raw pointer without owning it. Place runs here
// before body.rigid exists, but from SetPose on a live body, so it must work in both states.
void Setup(Body& body, const BodySettings& s) {
    const btTransform pose = body.Place(s.position, s.rotation);
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body.shape.get());
    info.m_startWorldTransform = pose;
    info.m_friction = s.friction;
    info.m_restitution = s.restitution;
    info.m_linearDamping = s.linearDamping;
    info.m_angularDamping = s.angularDamping;
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserPointer(&body);
    // Bullet still detects contacts with a trigger but does not push the bodies apart.
    if (s.trigger)
        body.rigid->setCollisionFlags(body.rigid->getCollisionFlags() |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
    body.ApplyMass();
}

}  // namespace

// Compares ownership, not the locked pointers, so copies of a handle stay equal after their body
// is gone. Two empty handles are equal too.
bool RigidBody::operator==(const RigidBody& other) const {
    return !body.owner_before(other.body) && !other.body.owner_before(body);
}

std::shared_ptr<Body> RigidBody::Lock() const {
    return body.lock();
}

QVector3D RigidBody::Position() const {
    auto b = Lock();
    return b ? FromBullet(b->rigid->getWorldTransform().getOrigin()) : QVector3D();
}

QQuaternion RigidBody::Rotation() const {
    auto b = Lock();
    return b ? b->Rotation() : QQuaternion();
}

void RigidBody::SetPose(const QVector3D& position, const QQuaternion& rotation) {
    if (auto b = Lock()) b->Place(position, rotation);
}

QVector3D RigidBody::Velocity() const {
    auto b = Lock();
    return b ? FromBullet(b->rigid->getLinearVelocity()) : QVector3D();
}

void RigidBody::SetVelocity(const QVector3D& velocity) {
    if (auto b = Lock()) {
        b->rigid->setLinearVelocity(ToBullet(velocity));
        // Bullet keeps a separate velocity for interpolation, so both are set to agree; the forced
        // wake lets a sleeping body move.
        b->rigid->setInterpolationLinearVelocity(ToBullet(velocity));
        b->rigid->activate(true);
    }
}

QVector3D RigidBody::AngularVelocity() const {
    auto b = Lock();
    return b ? FromBullet(b->rigid->getAngularVelocity()) : QVector3D();
}

void RigidBody::SetAngularVelocity(const QVector3D& radiansPerSecond) {
    if (auto b = Lock()) {
        b->rigid->setAngularVelocity(ToBullet(radiansPerSecond));
        b->rigid->setInterpolationAngularVelocity(ToBullet(radiansPerSecond));
        b->rigid->activate(true);
    }
}

float RigidBody::Mass() const {
    auto b = Lock();
    return b ? b->mass : 0;
}

void RigidBody::SetGravityEnabled(bool enabled) {
    if (auto b = Lock()) {
        b->gravity = enabled;
        b->ApplyGravity();
        b->rigid->activate(true);
    }
}

void RigidBody::SetColliderEnabled(bool enabled) {
    auto b = Lock();
    if (!b || b->colliderEnabled == enabled) return;
    b->colliderEnabled = enabled;
    b->Rejoin();
}

void RigidBody::SetKinematic(bool kinematic) {
    auto b = Lock();
    if (!b || b->kinematic == kinematic) return;
    b->kinematic = kinematic;
    // Comes before Rejoin, so that the body is rejoined with its mass already updated.
    b->ApplyMass();
    b->Rejoin();
}

const QString& RigidBody::Tag() const {
    // Gives the reference something to point at when the body is gone. Otherwise it points into
    // the body and holds only as long as the body does.
    static const QString none;
    auto b = Lock();
    return b ? b->tag : none;
}

void RigidBody::OnCollision(std::function<void(const Collision&)> handler) {
    if (auto b = Lock()) b->onCollision = std::move(handler);
}

PhysicsWorld::PhysicsWorld(const WorldSettings& settings) : world(std::make_shared<World>(settings)) {
    // A static initialiser runs once, so the frame callback is registered a single time however
    // many worlds are made.
    static const bool registered = [] {
        OnEveryFrame(FramePhase::Start, AdvanceAutoWorlds);
        return true;
    }();
    (void)registered;
}

PhysicsWorld::~PhysicsWorld() = default;

RigidBody PhysicsWorld::Add(const BodySettings& settings) {
    auto body = std::make_shared<Body>();
    body->world = world.get();
    body->serial = world->nextSerial++;
    body->tag = settings.tag;
    body->mass = std::max(settings.mass, 0.0f);
    body->kinematic = settings.kinematic;
    body->gravity = settings.gravity;
    if (const auto* box = std::get_if<BoxShape>(&settings.shape))
        body->cubic =
            box->halfExtents.x() == box->halfExtents.y() && box->halfExtents.y() == box->halfExtents.z();
    // The order matters: Setup hands the finished shape to Bullet and creates the rigid body,
    // which must exist before the body joins the world.
    BuildShape(*body, settings.shape, body->mass);
    Setup(*body, settings);
    world->bodies.push_back(body);
    body->Rejoin();
    return MakeHandle(body);
}

void PhysicsWorld::Remove(const RigidBody& handle) {
    auto body = handle.Lock();
    if (!body || body->world != world.get()) return;
    // Bullet holds a raw pointer to the rigid body, so it lets go before the list drops its owner.
    world->dynamics.removeRigidBody(body->rigid.get());
    std::erase(world->bodies, body);
}

int PhysicsWorld::BodyCount() const {
    return int(world->bodies.size());
}

void PhysicsWorld::Step(int count) {
    auto keep = world;  // a handler may destroy this PhysicsWorld
    for (int i = 0; i < count; ++i) keep->StepOnce();
}

void PhysicsWorld::Advance(double seconds) {
    auto keep = world;
    // Sets no practical cap on steps, whereas the frame callback passes maxStepsPerFrame.
    keep->Advance(seconds, std::numeric_limits<int>::max());
}

void PhysicsWorld::SetAutoSimulation(bool on) {
    auto& worlds = AutoWorlds();
    // A second entry would advance the world twice in a frame.
    const bool listed = std::ranges::any_of(worlds, [&](auto& w) { return w.lock() == world; });
    if (on && !listed) worlds.push_back(world);
    world->autoSimulation = on;
}

int64_t PhysicsWorld::StepsRun() const {
    return world->stepsRun;
}

}  // namespace engine
