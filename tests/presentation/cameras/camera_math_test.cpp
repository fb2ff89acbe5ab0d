// The cameras' arithmetic: fitting to the screen, the swivel limits and the close-up framing.
#include <gtest/gtest.h>

#include "presentation/cameras/camera_fitting.h"
#include "presentation/cameras/close_up_framing.h"
#include "presentation/cameras/swivel.h"

namespace {

TEST(CameraFitting, KeepsTheWidthOnEveryScreen) {
    EXPECT_NEAR(VerticalFieldOfView(43, 1080, 2340), 80.96f, 0.01f);
    EXPECT_NEAR(VerticalFieldOfView(43, 1080, 1920), 70.01f, 0.01f);
    EXPECT_NEAR(VerticalFieldOfView(43, 1000, 1000), 43, 0.001f);
    EXPECT_NEAR(OrthographicSize(800, 1080, 2340), 866.67f, 0.01f);
}

TEST(Swivel, StepsOnlyInsideTheLimits) {
    struct Case {
        SwivelDirection direction;
        float yaw;
        bool stopped, turns;
    };
    const Case cases[] = {
        {SwivelDirection::Right, 144, false, false}, {SwivelDirection::Left, 144, false, true},
        {SwivelDirection::Right, 216, false, true},  {SwivelDirection::Left, 216, false, false},
        {SwivelDirection::Right, 145, false, true},  {SwivelDirection::Left, 215, false, true},
        {SwivelDirection::Left, 160, true, false},   {SwivelDirection::Right, 160, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanSwivel(c.direction, c.yaw, c.stopped), c.turns) << c.yaw << " stopped " << c.stopped;
    EXPECT_FLOAT_EQ(SwivelStep(SwivelDirection::Right, 90, 0.5f), -45);
    EXPECT_FLOAT_EQ(SwivelStep(SwivelDirection::Left, 90, 0.5f), 45);
}

TEST(CloseUpFraming, TurnsAcrossTheLineBetweenTwoWarriors) {
    struct Case {
        QVector3D a, b;
        float yawOffset, fieldOfView;
    };
    const Case cases[] = {
        // In line with the backward axis: the in-line offset, capped at 30.
        {{0, 0, 2}, {0, 0, 0}, 30, 70},
        {{0, 0, 0}, {0, 0, 2}, -30, 70},
        // Side by side across the view: the straight view.
        {{1, 0, 0}, {0, 0, 0}, 0, 60},
        // The same place: the in-line rule with a zero direction, and a narrower view.
        {{1, 0, 1}, {1, 0, 1}, 30, 50},
        // Diagonal: 45 degrees off, capped at 30.
        {{2, 0, 2}, {0, 0, 0}, -30, 60 + (2.8284271f - 1) * 10},
        // Far apart: the field of view is not capped.
        {{6, 0, 0}, {0, 0, 0}, 0, 110},
        {{0.5f, 0, 0}, {0, 0, 0}, 0, 55},
    };
    for (const Case& c : cases) {
        const CloseUpFrame frame = FrameWarriors(c.a, c.b);
        EXPECT_NEAR(frame.yawOffset, c.yawOffset, 0.01f) << c.a.x() << "," << c.a.z();
        EXPECT_NEAR(frame.fieldOfView, c.fieldOfView, 0.01f);
        EXPECT_EQ(frame.focus, (c.a + c.b) / 2);
    }
}

TEST(CloseUpFraming, ATurnEndsWithinThirtyDegreesOfTheStraightView) {
    const QVector3D third(3, 0, 4);
    const CloseUpFrame frame = FrameWarriors({0, 0, 0}, {0, 0, 0}, &third);
    EXPECT_EQ(frame.focus, third);
    // From the start yaw of 160, the rig ends at 180 + 30.
    EXPECT_FLOAT_EQ(160 + CloseUpTurn(160, frame), 210);
}

}  // namespace
