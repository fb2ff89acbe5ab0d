/*
 * Checks the tweens that do more than blend two numbers: rotations, jumps, paths, punches, shakes
 * and turns to face a point. Each test binds a local value through Of, runs frames and compares
 * the value part of the way and at its end. Some tests leave a tween running when their locals go
 * out of scope; that works because TearDown ends the owner before it runs another frame.
 */
#include <gtest/gtest.h>

#include "engine/data/random.h"
#include "engine/time/tween.h"
#include "time_fixture.h"

namespace {

using engine::Ease;

class TweenKinds : public TimeTest {
protected:
    template <class T>
    engine::Property<T> Of(T& value) {
        return engine::Field(owner(), &value);
    }
};

TEST_F(TweenKinds, RotationTakesTheShortestTurnOrGoesPast360) {
    struct Case {
        QVector3D start, end;
        engine::RotateMode mode;
        QVector3D halfway;
    };
    // Shortest goes from 350 to 10 by way of 360, so it is at 360 half way and not at 180; from 0
    // to 270 it turns back by 90 and passes -45. Beyond360 takes the numbers as they are: 10 to
    // -350 passes -170.
    const Case cases[] = {
        {{0, 350, 0}, {0, 10, 0}, engine::RotateMode::Shortest, {0, 360, 0}},
        {{0, 0, 0}, {0, 0, 270}, engine::RotateMode::Shortest, {0, 0, -45}},
        {{0, 0, 0}, {0, 0, -180}, engine::RotateMode::Shortest, {0, 0, -90}},  // half a turn keeps its way
        {{0, 0, 0}, {0, 720, 0}, engine::RotateMode::Beyond360, {0, 360, 0}},
        {{10, 0, 0}, {-350, 0, 0}, engine::RotateMode::Beyond360, {-170, 0, 0}},
    };
    for (const Case& c : cases) {
        QVector3D euler = c.start;
        engine::Rotate(Of(euler), c.end, 1, c.mode).Ease(Ease::Linear);
        Frames(5);
        EXPECT_NEAR((euler - c.halfway).length(), 0, 1e-3)
            << c.end.x() << " " << c.end.y() << " " << c.end.z();
        // Finishes the tween before euler goes out of scope, since the owner lives on through the
        // next cases.
        Frames(5);
    }
}

TEST_F(TweenKinds, AnEndlessIncrementalSpinKeepsItsSpeed) {
    QVector3D euler;
    engine::Rotate(Of(euler), {0, 0, -180}, 7.5f)
        .Ease(Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Incremental);
    Frames(200);  // 20 s at 24 degrees a second
    // Two loops of 7.5 s give -360, and the 5 s into the third give -120 more.
    EXPECT_NEAR(euler.z(), -480, 1e-2);
}

TEST_F(TweenKinds, JumpRisesByItsPowerAndLandsOnItsEnd) {
    QVector3D position(0, 1, 0);
    engine::Jump(Of(position), {4, 1, 0}, 2, 1, 1).Ease(Ease::Linear);
    Frames(5);
    // Half way is the top of the hop: the starting height of 1 plus the power of 2.
    EXPECT_NEAR((position - QVector3D(2, 3, 0)).length(), 0, 1e-4);
    Frames(5);
    EXPECT_EQ(position, QVector3D(4, 1, 0));

    // Two hops touch down halfway.
    engine::Jump(Of(position), {0, 1, 0}, 2, 2, 1).Ease(Ease::Linear);
    Frames(5);
    EXPECT_NEAR((position - QVector3D(2, 1, 0)).length(), 0, 1e-4);
}

TEST_F(TweenKinds, PathsMoveAtAnEvenSpeedThroughTheirWaypoints) {
    QVector3D position;
    engine::Path(Of(position), {{1, 0, 0}, {1, 1, 0}}, 1).Ease(Ease::Linear);
    Frames(5);
    EXPECT_NEAR((position - QVector3D(1, 0, 0)).length(), 0, 1e-4);
    Frames(3);
    // The two legs are 2 long together, so 0.8 s covers 1.6: the whole first leg and 0.6 of the
    // second.
    EXPECT_NEAR((position - QVector3D(1, 0.6f, 0)).length(), 0, 1e-4);
    Frames(2);
    EXPECT_EQ(position, QVector3D(1, 1, 0));

    // A curve passes through its waypoints and ends on the last.
    position = {};
    float nearest = 1;
    QQuaternion facing;
    std::vector<QVector3D> headings;
    engine::PathOptions curve{
        .kind = engine::PathKind::CatmullRom, .resolution = 20, .face = [&](const auto& q) { facing = q; }};
    engine::Path(Of(position), {{2, 2, 0}, {4, 0, 0}}, 1, curve).Ease(Ease::Linear).OnUpdate([&] {
        nearest = std::min(nearest, (position - QVector3D(2, 2, 0)).length());
        // Relies on face being called before OnUpdate: with facing still at identity the first
        // heading would be +Z, and the check that its x is above 0 would fail.
        headings.push_back(facing.rotatedVector({0, 0, 1}));
    });
    for (int i = 0; i < 100; ++i) engine::RunFrame(0.01);
    // The straight lines between the points add up to about 5.66, so a frame of 0.01 s moves
    // roughly 0.06 and some frame lands within about half of that from the waypoint.
    EXPECT_LT(nearest, 0.05f);
    EXPECT_EQ(position, QVector3D(4, 0, 0));
    // Facing along the way: up and right at first, down and right at the end, level over the top.
    EXPECT_GT(headings.front().x(), 0);
    EXPECT_GT(headings.front().y(), 0);
    EXPECT_LT(headings.back().y(), 0);
    EXPECT_NEAR(headings[49].y(), 0, 0.2f);  // within one sampled segment of level

    // Another axis of the object may lead: here its -y points along the path.
    QQuaternion turned;
    // A path starts from the current value, so the position goes back to the origin to make this
    // one run straight along +Z.
    position = {};
    engine::Path(Of(position), {{0, 0, 5}}, 1,
                 {.face = [&](const auto& q) { turned = q; }, .forwardAxis = {0, -1, 0}});
    Frames(5);
    EXPECT_NEAR((turned.rotatedVector({0, -1, 0}) - QVector3D(0, 0, 1)).length(), 0, 1e-4);
}

TEST_F(TweenKinds, PunchSwingsOutAndBackToItsStart) {
    struct Case {
        float elasticity;
        float lowest;
    };
    for (const Case c : {Case{0, 0}, Case{1, -0.75f}}) {
        QVector3D scale(1, 1, 1);
        float highest = 0, lowest = 0;
        engine::Punch(Of(scale), QVector3D(1, 1, 1), 1, 4, c.elasticity).Ease(Ease::Linear).OnUpdate([&] {
            highest = std::max(highest, scale.x() - 1);
            lowest = std::min(lowest, scale.x() - 1);
        });
        // Fine steps, because the 0.1 s of Frames could jump over the highest and lowest points.
        for (int i = 0; i < 100; ++i) engine::RunFrame(0.01);
        EXPECT_EQ(scale, QVector3D(1, 1, 1));
        EXPECT_NEAR(highest, 1, 1e-4);
        EXPECT_NEAR(lowest, c.lowest, 0.02f) << c.elasticity;
    }
}

TEST_F(TweenKinds, ShakeStaysWithinItsStrengthEndsWhereItBeganAndRepeatsForASeed) {
    auto shake = [&] {
        QVector2D anchored(10, 20);
        std::vector<QVector2D> seen;
        engine::Shake(Of(anchored), QVector2D(5, 0), 1, 10, 30).Ease(Ease::Linear).OnUpdate([&] {
            seen.push_back(anchored);
        });
        Frames(10);
        EXPECT_EQ(anchored, QVector2D(10, 20));
        return seen;
    };
    engine::looks().Seed(7);
    const auto first = shake();
    for (const QVector2D& at : first) {
        EXPECT_EQ(at.y(), 20);
        EXPECT_LE(std::abs(at.x() - 10), 5.0001f);
    }
    // Without this, a shake that never moved would pass the bounds above.
    EXPECT_GT(std::abs(first[0].x() - 10), 0.1f);
    // The shake draws its random numbers from looks(), so the same seed must be set again right
    // before the second run.
    engine::looks().Seed(7);
    EXPECT_EQ(shake(), first);

    // In 3D the strength bounds every axis, and fading out makes the last swings the smallest.
    QVector3D camera;
    std::vector<float> sizes;
    engine::Shake(Of(camera), QVector3D(0.25f, 0.25f, 0.25f), 0.45f, 20, 100)
        .Ease(Ease::Linear)
        .OnUpdate([&] { sizes.push_back(camera.length()); });
    for (int i = 0; i < 45; ++i) engine::RunFrame(0.01);
    EXPECT_EQ(camera, QVector3D());
    // Each axis may reach 0.25, so the length may reach 0.25 times the root of 3, about 0.433.
    EXPECT_LE(*std::max_element(sizes.begin(), sizes.end()), 0.25f * std::sqrt(3.0f) + 1e-4f);
    EXPECT_LT(*std::max_element(sizes.end() - 5, sizes.end()),
              *std::max_element(sizes.begin(), sizes.begin() + 5));
}

TEST_F(TweenKinds, LookAtTurnsToFaceItsPoint) {
    const QQuaternion facing = engine::LookRotation({1, 0, 0});
    EXPECT_NEAR((facing.rotatedVector({0, 0, 1}) - QVector3D(1, 0, 0)).length(), 0, 1e-5);
    EXPECT_NEAR((facing.rotatedVector({0, 1, 0}) - QVector3D(0, 1, 0)).length(), 0, 1e-5);

    QQuaternion rotation;
    const QVector3D from(1, 0, 1);
    engine::LookAt(
        Of(rotation), [&] { return from; }, {1, 0, -5}, 0.2f);
    Frames(1);
    // From +Z to -Z is half a turn and both ways round are equally short, so the middle frame is
    // only checked for having left the start.
    EXPECT_GT((rotation.rotatedVector({0, 0, 1}) - QVector3D(0, 0, 1)).length(), 0.1f);
    Frames(1);
    EXPECT_NEAR((rotation.rotatedVector({0, 0, 1}) - QVector3D(0, 0, -1)).length(), 0, 1e-5);

    // A quaternion tween turns by the shortest arc.
    QQuaternion turn;
    engine::To(Of(turn), QQuaternion::fromEulerAngles(0, 90, 0), 1).Ease(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(turn.toEulerAngles().y(), 45, 1e-3);
}

}  // namespace
