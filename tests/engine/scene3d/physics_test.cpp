/*
 * Drops bodies into small worlds and checks where they rest, what their collision handlers hear
 * and how time becomes steps. The world does the moving, while a RigidBody is a handle that can
 * outlive its body. Handlers run while the world steps, so a test steps first and reads the
 * reports afterwards. Time comes in three ways: counted steps, seconds cut into steps, or the
 * engine's frames once automatic simulation is on.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/scene3d/mesh_kit.h"
#include "engine/scene3d/physics.h"

namespace {

using namespace engine;

// A floor made of two triangles, its top at y = 0.
MeshShape Floor() {
    // Both triangles are wound so that their normals point up: for 0, 2, 1 the cross product of
    // the edges is (0, 100, 0).
    return {{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2}};
}

// The world must be declared before ground, whose initialiser adds to it. The handlers set in Drop
// keep this object's address, so a Fixture must stay where it was made once a body is dropped.
struct Fixture {
    PhysicsWorld world;
    RigidBody ground = world.Add({.shape = Floor(), .tag = "Ground"});
    std::vector<Collision> hits;

    RigidBody Drop(ColliderShape shape, float height = 1) {
        auto body = world.Add({.shape = std::move(shape), .mass = 1, .position = {0, height, 0}});
        body.OnCollision([this](const Collision& c) { hits.push_back(c); });
        return body;
    }
};

TEST(Physics, EveryColliderComesToRestOnTheGround) {
    // Each shape is paired with the distance from its origin to its underside, the height at which
    // it rests. A box is given by half its sides, so 0.25 is half its height; the hull's lowest
    // points lie at -0.4.
    const std::vector<std::pair<ColliderShape, float>> cases = {
        {BoxShape{{0.5f, 0.25f, 0.5f}}, 0.25f},
        {SphereShape{0.3f}, 0.3f},
        {ConvexHullShape{{{-0.5f, -0.4f, -0.5f}, {0.5f, -0.4f, -0.5f}, {0, -0.4f, 0.5f}, {0, 0.6f, 0}}},
         0.4f},
    };
    for (const auto& [shape, restHeight] : cases) {
        Fixture f;
        auto body = f.Drop(shape);
        f.world.Step(200);
        EXPECT_NEAR(body.Position().y(), restHeight, 0.03f) << shape.index();
        EXPECT_LT(body.Velocity().length(), 0.01f) << shape.index();
        // A resting body touched the ground once: later steps of the same contact report nothing.
        ASSERT_EQ(f.hits.size(), 1u) << shape.index();
        EXPECT_EQ(f.hits[0].other, f.ground);
        EXPECT_EQ(f.hits[0].other.Tag(), "Ground");
        EXPECT_GT(f.hits[0].impulse, 0);
        EXPECT_NEAR(f.hits[0].point.y(), 0, 0.02f);
        EXPECT_GT(f.hits[0].normal.y(), 0.9f);  // from the ground towards the body
    }
}

TEST(Physics, ABounceThatLeavesTheGroundReportsAgain) {
    PhysicsWorld world;
    world.Add({.shape = Floor(), .restitution = 1});
    auto ball =
        world.Add({.shape = SphereShape{0.3f}, .mass = 1, .position = {0, 3, 0}, .restitution = 0.8f});
    int bounces = 0;
    ball.OnCollision([&](const Collision&) { ++bounces; });
    world.Step(300);
    EXPECT_GE(bounces, 3);
}

TEST(Physics, ABodyWithoutItsColliderFallsThroughAndReportsNothing) {
    Fixture f;
    auto box = f.Drop(BoxShape{});
    box.SetColliderEnabled(false);
    f.world.Step(50);
    EXPECT_LT(box.Position().y(), -2);
    EXPECT_TRUE(f.hits.empty());
    // Switched back on, it collides again.
    box.SetPose({0, 1, 0}, {});
    // The box has gained speed in its fall; stopping it lets the second drop start from rest.
    box.Stop();
    box.SetColliderEnabled(true);
    f.world.Step(100);
    EXPECT_NEAR(box.Position().y(), 0.5f, 0.03f);
    EXPECT_EQ(f.hits.size(), 1u);
}

TEST(Physics, ATriggerReportsButLetsBodiesThrough) {
    Fixture f;
    auto ball = f.Drop(SphereShape{0.3f}, 3);
    // The gate spans heights 1.4 to 1.6, between the ball's start at 3 and the floor, so its
    // report must come before the ground's.
    auto gate = f.world.Add({.shape = BoxShape{{2, 0.1f, 2}}, .position = {0, 1.5f, 0}, .trigger = true});
    f.world.Step(100);
    ASSERT_GE(f.hits.size(), 2u);
    EXPECT_EQ(f.hits[0].other, gate);
    EXPECT_EQ(f.hits.back().other, f.ground);
    EXPECT_NEAR(ball.Position().y(), 0.3f, 0.03f);
}

TEST(Physics, KinematicBodiesHoldTheirPlaceUntilReleased) {
    Fixture f;
    auto boulder =
        f.world.Add({.shape = SphereShape{0.5f}, .mass = 5, .position = {0, 4, 0}, .kinematic = true});
    f.world.Step(50);
    EXPECT_FLOAT_EQ(boulder.Position().y(), 4);
    boulder.SetKinematic(false);
    f.world.Step(150);
    EXPECT_NEAR(boulder.Position().y(), 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(boulder.Mass(), 5);
}

TEST(Physics, GravityCanBeSwitchedOffPerBody) {
    Fixture f;
    auto die = f.Drop(BoxShape{}, 2);
    die.SetGravityEnabled(false);
    f.world.Step(50);
    EXPECT_FLOAT_EQ(die.Position().y(), 2);
    die.SetGravityEnabled(true);
    f.world.Step(100);
    EXPECT_NEAR(die.Position().y(), 0.5f, 0.03f);
}

TEST(Physics, AHandlerMayRemoveBodiesOrEndTheWorld) {
    auto world = std::make_unique<PhysicsWorld>();
    world->Add({.shape = Floor()});
    auto a = world->Add({.shape = SphereShape{0.3f}, .mass = 1, .position = {-1, 1, 0}});
    auto b = world->Add({.shape = SphereShape{0.3f}, .mass = 1, .position = {1, 1, 0}});
    // Both land in the same step; the first handler removes the other ball, whose report is then skipped.
    int reports = 0;
    // The balls start at the same height over a flat floor. Either may report first, so the checks
    // below ask only that one report came and one ball is left, with the floor making two bodies.
    a.OnCollision([&](const Collision&) { ++reports, world->Remove(b); });
    b.OnCollision([&](const Collision&) { ++reports, world->Remove(a); });
    world->Step(60);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(world->BodyCount(), 2);
    EXPECT_NE(a.Valid(), b.Valid());

    auto survivor = a.Valid() ? a : b;
    survivor.SetPose({0, 1, 0}, {});
    // The handler destroys the world from inside its own Step, which must then touch none of its
    // members on the way out. The reset also ends the loop below. The handle stays usable: it
    // turns invalid and gives a zero position.
    survivor.OnCollision([&](const Collision&) { world.reset(); });
    while (world) world->Step();
    EXPECT_FALSE(survivor.Valid());
    EXPECT_EQ(survivor.Position(), QVector3D());
}

TEST(Physics, KitMeshesMakeColliders) {
    // A die from the kit as a hull, dropped on a floor made from a kit height field, lying turned.
    PhysicsWorld world;
    QMatrix4x4 lowered;
    lowered.translate(0, -1, 0);
    const MeshData field = meshkit::Build(meshkit::HeightField{.size = {10, 10}, .columns = 4, .rows = 4});
    const auto ground = world.Add({.shape = MeshCollider(field, lowered)});
    const MeshData die = meshkit::Build(meshkit::RoundedBox{.size = {1, 1, 1}, .radius = 0.1f});
    const ConvexHullShape hull = HullCollider(die);
    EXPECT_LT(hull.points.size(), size_t(die.VertexCount()));  // corners where faces meet come once
    auto body = world.Add({.shape = hull, .mass = 1, .position = {0, 1, 0}});
    bool landed = false;
    body.OnCollision([&](const Collision& c) { landed = c.other == ground; });
    world.Step(150);
    EXPECT_TRUE(landed);
    // The field has no heights set and lies flat at -1, so the die's centre rests half a side
    // above it, at -0.5.
    EXPECT_NEAR(body.Position().y(), -0.5f, 0.03f);
}

TEST(Physics, BadCollidersAreRefused) {
    PhysicsWorld world;
    EXPECT_THROW(world.Add({.shape = Floor(), .mass = 1}), std::invalid_argument);
    // The mesh names point 1 but has only point 0, and the hull's two points enclose no volume. A
    // refused Add leaves no body behind.
    EXPECT_THROW(world.Add({.shape = MeshShape{{{0, 0, 0}}, {0, 0, 1}}}), std::invalid_argument);
    EXPECT_THROW(world.Add({.shape = ConvexHullShape{{{0, 0, 0}, {1, 0, 0}}}}), std::invalid_argument);
    EXPECT_EQ(world.BodyCount(), 0);
}

TEST(Physics, TimeIsCutIntoConstantStepsAndTheRestCarried) {
    PhysicsWorld world({.stepSeconds = 0.02});
    // 0.05 gives two steps and carries 0.01; the next 0.01 completes a third; 0.1 adds five more,
    // making eight.
    world.Advance(0.05);
    EXPECT_EQ(world.StepsRun(), 2);
    world.Advance(0.01);
    EXPECT_EQ(world.StepsRun(), 3);
    world.Advance(0.1);
    EXPECT_EQ(world.StepsRun(), 8);
}

TEST(Physics, AnAutomaticWorldFollowsGameTimeFrameByFrame) {
    PhysicsWorld world({.stepSeconds = 0.02, .maxStepsPerFrame = 4});
    world.SetAutoSimulation(true);
    world.SetAutoSimulation(true);  // switching on twice still steps once a frame
    RunFrame(0.04);
    EXPECT_EQ(world.StepsRun(), 2);
    engine::clock().SetTimeScale(0);
    RunFrame(0.04);
    EXPECT_EQ(world.StepsRun(), 2);
    // The clock is shared beyond this world, so its scale must go back to 1 for the frames below
    // and for later tests.
    engine::clock().SetTimeScale(1);
    // One second would need 50 steps, but four are run and the rest is dropped, not carried: the
    // next 0.02 adds just one, from 6 to 7.
    RunFrame(1.0);  // a stall drops what four steps cannot catch up on
    EXPECT_EQ(world.StepsRun(), 6);
    RunFrame(0.02);
    EXPECT_EQ(world.StepsRun(), 7);
    world.SetAutoSimulation(false);
    RunFrame(0.04);
    EXPECT_EQ(world.StepsRun(), 7);
}

TEST(Physics, ACubeReportsTheTurnItWasGiven) {
    PhysicsWorld world({.gravity = {}});
    const auto turn = QQuaternion::fromAxisAndAngle(1, 0, 0, 90);
    auto die = world.Add({.shape = BoxShape{}, .mass = 1, .rotation = turn});
    EXPECT_TRUE(qFuzzyCompare(die.Rotation(), turn));
    die.SetAngularVelocity({0, 1, 0});
    world.Step(50);  // one second about y
    // The spin is about the world's y axis, so it multiplies from the left, after the turn the die
    // began with.
    const auto expected = QQuaternion::fromAxisAndAngle(0, 1, 0, float(qRadiansToDegrees(1.0))) * turn;
    // A quaternion and its negative stand for the same turn, so a dot product of -1 is as good a
    // match as 1.
    EXPECT_NEAR(std::abs(QQuaternion::dotProduct(die.Rotation(), expected)), 1, 1e-4);
}

}  // namespace
