// A throw is run once to find the face that comes up, then replayed from a start turned by a symmetry of the
// cube; the replay must land on the wanted face every time. This is what the 3D dice stand on.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/scene3d/physics.h"

namespace {

using engine::BoxShape;
using engine::PhysicsWorld;

// Face index i (faces 1 to 6) points along this axis of the die; opposite faces add up to 7.
constexpr std::array<QVector3D, 6> kFaceAxes = {QVector3D(0, 1, 0),  QVector3D(1, 0, 0),
                                                QVector3D(0, 0, 1),  QVector3D(0, 0, -1),
                                                QVector3D(-1, 0, 0), QVector3D(0, -1, 0)};

struct Throw {
    QVector3D position, velocity, spin;
};

// A small generator of our own, so that the throws are the same with every standard library.
struct Draws {
    uint64_t state;
    float Range(float lo, float hi) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + (hi - lo) * float(state >> 40) / float(1 << 24);
    }
};

// A fresh world for each run: the floor, four walls and the die, stepped by hand.
QQuaternion RunThrow(const Throw& t, const QQuaternion& start) {
    PhysicsWorld world({.stepSeconds = 1.0 / 50});
    world.Add(
        {.shape = BoxShape{{6, 0.5f, 6}}, .position = {0, -0.5f, 0}, .friction = 0.6f, .tag = "Ground"});
    for (QVector3D wall :
         {QVector3D(4, 2, 0), QVector3D(-4, 2, 0), QVector3D(0, 2, 4), QVector3D(0, 2, -4)}) {
        const bool alongZ = wall.x() != 0;
        world.Add(
            {.shape = BoxShape{alongZ ? QVector3D(0.5f, 3, 4) : QVector3D(4, 3, 0.5f)}, .position = wall});
    }
    auto die = world.Add({.shape = BoxShape{{0.5f, 0.5f, 0.5f}},
                          .mass = 1,
                          .position = t.position,
                          .rotation = start,
                          .friction = 0.6f,
                          .restitution = 0.3f,
                          .angularDamping = 0.1f});
    die.SetVelocity(t.velocity);
    die.SetAngularVelocity(t.spin);
    world.Step(300);
    return die.Rotation();
}

int FaceUp(const QQuaternion& rotation) {
    int best = 0;
    for (int i = 1; i < 6; ++i)
        if (rotation.rotatedVector(kFaceAxes[i]).y() > rotation.rotatedVector(kFaceAxes[best]).y()) best = i;
    return best;
}

TEST(DiceReplay, ATurnedStartLandsOnTheWantedFaceEveryTime) {
    Draws draw{20261228};
    int landed = 0, exact = 0, runs = 3000;
    std::array<int, 6> cameUp{};
    for (int run = 0; run < runs; ++run) {
        const Throw t{{draw.Range(-1, 1), draw.Range(2, 4), draw.Range(-1, 1)},
                      {draw.Range(-3, 3), draw.Range(-2, 1), draw.Range(-3, 3)},
                      {draw.Range(-15, 15), draw.Range(-15, 15), draw.Range(-15, 15)}};
        const int wanted = run % 6;
        const QQuaternion firstEnd = RunThrow(t, {});
        const int first = FaceUp(firstEnd);
        ++cameUp[first];
        // The turn that moves the wanted face to where the face that came up sits at the start.
        const QQuaternion turn = QQuaternion::rotationTo(kFaceAxes[wanted], kFaceAxes[first]);
        const QQuaternion replayEnd = RunThrow(t, turn);
        landed += FaceUp(replayEnd) == wanted;
        // Not just the same face: the same motion, ending turned by the same symmetry.
        exact += qFuzzyCompare(QQuaternion::dotProduct(replayEnd, firstEnd * turn) * 0.5f, 0.5f) ||
                 qFuzzyCompare(QQuaternion::dotProduct(replayEnd, firstEnd * turn) * -0.5f, 0.5f);
    }
    EXPECT_EQ(landed, runs);
    EXPECT_EQ(exact, runs);
    // The throws really are mixed, so every kind of turn was used.
    for (int count : cameUp) EXPECT_GT(count, runs / 20);
}

TEST(DiceReplay, AFreshWorldRepeatsAThrowExactly) {
    const Throw t{{0.2f, 3, -0.1f}, {2, 0, 1}, {9, -4, 12}};
    const QQuaternion a = RunThrow(t, {}), b = RunThrow(t, {});
    EXPECT_EQ(a, b);
}

}  // namespace
