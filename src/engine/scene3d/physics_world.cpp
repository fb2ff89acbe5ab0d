#include "engine/scene3d/physics_world.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::physics_detail {
namespace {

// A contact point this close counts as touching; Bullet keeps points a little apart in its manifolds too.
constexpr btScalar kTouchDistance = 0.005f;

// Quarter turns come out of quaternions with entries a rounding error away from 0 and 1; making them exact
// lets a body turned by a symmetry of its shape repeat the motion of the unturned one.
btScalar Snap(btScalar v) {
    constexpr btScalar eps = 1e-6f;
    for (btScalar exact : {btScalar(-1), btScalar(0), btScalar(1)})
        if (std::abs(v - exact) < eps) return exact;
    return v;
}

std::pair<int64_t, int64_t> PairKey(const Body& a, const Body& b) {
    return std::minmax(a.serial, b.serial);
}

struct Report {
    std::weak_ptr<Body> self, other;
    Collision collision;
};

}  // namespace

btQuaternion ToBullet(const QQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.scalar()};
}

QQuaternion FromBullet(const btQuaternion& q) {
    return QQuaternion(float(q.w()), float(q.x()), float(q.y()), float(q.z()));
}

namespace {

btMatrix3x3 ExactBasis(const QQuaternion& rotation) {
    btMatrix3x3 basis(ToBullet(rotation.normalized()));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) basis[r][c] = Snap(basis[r][c]);
    return basis;
}

// The 24 turns that map a cube onto itself: the signed permutations of the axes that keep handedness.
const std::vector<btMatrix3x3>& CubeTurns() {
    static const std::vector<btMatrix3x3> turns = [] {
        std::vector<btMatrix3x3> all;
        std::array<int, 3> axes{0, 1, 2};
        do {
            for (int signs = 0; signs < 8; ++signs) {
                btMatrix3x3 m(0, 0, 0, 0, 0, 0, 0, 0, 0);
                for (int r = 0; r < 3; ++r) m[r][axes[r]] = (signs >> r & 1) ? -1 : 1;
                if (m.determinant() > 0) all.push_back(m);
            }
        } while (std::next_permutation(axes.begin(), axes.end()));
        return all;
    }();
    return turns;
}

}  // namespace

// A cube turned by one of its symmetries is the same body, so it is simulated unturned and only reported
// turned. The dice rely on this: a throw replayed from a start turned by a symmetry repeats the first run
// bit for bit, however chaotic its bounces, and lands on the face that the turn chose.
btTransform Body::Place(const QVector3D& position, const QQuaternion& rotation) {
    btMatrix3x3 basis = ExactBasis(rotation);
    turn = btMatrix3x3::getIdentity();
    if (cubic) {
        btScalar best = -4;
        for (const btMatrix3x3& candidate : CubeTurns()) {
            // Products with signed permutations are exact.
            const btMatrix3x3 unturned = basis * candidate.transpose();
            const btScalar trace = unturned[0][0] + unturned[1][1] + unturned[2][2];
            if (trace > best) best = trace, turn = candidate;
        }
        basis = basis * turn.transpose();
    }
    btTransform pose(basis, ToBullet(position));
    if (rigid) {
        rigid->setWorldTransform(pose);
        rigid->setInterpolationWorldTransform(pose);
        rigid->activate(true);
    }
    return pose;
}

QQuaternion Body::Rotation() const {
    btQuaternion q;
    (rigid->getWorldTransform().getBasis() * turn).getRotation(q);
    return FromBullet(q);
}

void Body::ApplyMass() {
    btVector3 inertia(0, 0, 0);
    const float effective = kinematic ? 0 : mass;
    if (effective > 0) shape->calculateLocalInertia(effective, inertia);
    rigid->setMassProps(effective, inertia);
    rigid->updateInertiaTensor();
    int flags = rigid->getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    else if (effective <= 0)
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    rigid->setCollisionFlags(flags);
    if (kinematic)
        rigid->setActivationState(DISABLE_DEACTIVATION);
    else
        rigid->forceActivationState(ACTIVE_TAG);
}

void Body::ApplyGravity() {
    int flags = rigid->getFlags();
    rigid->setFlags(gravity ? flags & ~BT_DISABLE_WORLD_GRAVITY : flags | BT_DISABLE_WORLD_GRAVITY);
    rigid->setGravity(gravity ? world->dynamics.getGravity() : btVector3(0, 0, 0));
}

void Body::Rejoin() {
    world->dynamics.removeRigidBody(rigid.get());
    const int group = Static() ? btBroadphaseProxy::StaticFilter : btBroadphaseProxy::DefaultFilter;
    int mask = Static() ? btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter
                        : btBroadphaseProxy::AllFilter;
    if (!colliderEnabled) mask = 0;
    world->dynamics.addRigidBody(rigid.get(), group, mask);
    ApplyGravity();
    rigid->activate(true);
}

World::World(const WorldSettings& s) : settings(s) {
    dynamics.setGravity(ToBullet(s.gravity));
}

World::~World() {
    for (auto& body : bodies) dynamics.removeRigidBody(body->rigid.get());
}

void World::StepOnce() {
    // No sub-steps: exactly one step of the constant length, the same however the world is driven.
    dynamics.stepSimulation(btScalar(settings.stepSeconds), 0);
    ++stepsRun;
    ReportContacts();
}

void World::Advance(double seconds, int maxSteps) {
    carried += seconds;
    int steps = 0;
    // A little slack, so that frames adding up to whole steps are not cut short by rounding.
    while (carried >= settings.stepSeconds - 1e-9) {
        if (steps++ == maxSteps) {
            carried = 0;  // time that a long frame could not catch up on is dropped
            break;
        }
        carried -= settings.stepSeconds;
        StepOnce();
    }
}

void World::ReportContacts() {
    std::set<std::pair<int64_t, int64_t>> now;
    std::vector<Report> reports;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        auto* a = static_cast<Body*>(manifold->getBody0()->getUserPointer());
        auto* b = static_cast<Body*>(manifold->getBody1()->getUserPointer());
        float impulse = 0;
        const btManifoldPoint* first = nullptr;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            if (point.getDistance() > kTouchDistance) continue;
            if (!first) first = &point;
            impulse += float(point.getAppliedImpulse());
        }
        if (!first || !a || !b) continue;
        const auto key = PairKey(*a, *b);
        now.insert(key);
        if (touching.contains(key)) continue;
        const QVector3D normal = FromBullet(first->m_normalWorldOnB);
        for (auto* self : {a, b}) {
            Body* other = self == a ? b : a;
            if (!self->onCollision) continue;
            Collision c;
            c.point = FromBullet(self == a ? first->getPositionWorldOnB() : first->getPositionWorldOnA());
            c.normal = self == a ? normal : -normal;
            c.impulse = impulse;
            reports.push_back({self->weak_from_this(), other->weak_from_this(), c});
        }
    }
    touching = std::move(now);
    // Handlers run after the walk, so they may move, switch off or remove bodies, or end the world.
    for (Report& report : reports) {
        auto self = report.self.lock();
        auto other = report.other.lock();
        if (!self || !other || !self->onCollision) continue;
        report.collision.other = MakeHandle(other);
        auto handler = self->onCollision;
        handler(report.collision);
    }
}

}  // namespace engine::physics_detail
