// The 3D rig on stepped time: its return to the start pose, its hold after arriving, the swivel limits
// and a shake that moves the camera but not the rig.
#include "presentation/cameras/camera_controller.h"

#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "engine/runtime/templates.h"
#include "support/game.h"

namespace {

// Puts the camera rig into known poses and checks its return, swivel, shake and stored start pose
// on stepped time. The rig node carries the position and yaw, while the camera inside it has a
// local place of its own that a shake can move. Two flags mark a return: one rises on arrival, and
// the other, which blocks swivelling, falls only a moment later.
class CameraRig : public ::testing::Test {
protected:
    CameraRig() {
        node = engine::Instantiate("MatchCameraRig");
        game.Step(0.05);
        rig = node.Get<CameraController>();
    }
    engine::Node3D camera() const { return engine::Node3D(node.Find("camera")); }
    float Yaw() const { return rig->Yaw(); }

    test::Game game;
    engine::Node node;
    CameraController* rig = nullptr;
};

TEST_F(CameraRig, ReturnsToItsStartPoseInItsOwnTimeAndHoldsAMoment) {
    rig->rig().SetPosition({3, 2, 1});
    rig->isStopped = true;
    EventManager::SetInitalCameraEventCaller(false);
    // The checks fall at 1.3 s, still travelling, 1.5 s, arrived but held, and 1.8 s, released.
    game.Step(1.3);
    EXPECT_FALSE(rig->isResetComplete);
    game.Step(0.2);
    EXPECT_TRUE(rig->isResetComplete);
    EXPECT_LT(rig->rig().position().distanceToPoint({-0.6f, -0.5f, 0.13f}), 0.001f);
    EXPECT_NEAR(Yaw(), 160, 0.05f);
    EXPECT_TRUE(rig->isStopped);
    game.Step(0.3);
    EXPECT_FALSE(rig->isStopped);
}

TEST_F(CameraRig, AStopKillsTheReturnAndTheRigStaysPut) {
    rig->rig().SetPosition({3, 2, 1});
    rig->RefreshInitialCamera(true);
    game.Step(0.5);
    // Stopped part of the way, the rig must not report an arrival, and its place is compared
    // exactly because nothing should move it in the next two seconds.
    rig->StopCameraMovment();
    const QVector3D at = rig->rig().position();
    game.Step(2);
    EXPECT_FALSE(rig->isResetComplete);
    EXPECT_TRUE(rig->isStopped);
    EXPECT_EQ(rig->rig().position(), at);
}

TEST_F(CameraRig, SwivelsOnlyInsideItsLimits) {
    // The limits are 144 and 216, 36 degrees to each side of 180. A right turn lowers the yaw and
    // is refused at 144, where a left turn still works; at 216 it is the other way round.
    rig->rig().SetLocalEuler({50, 144, 0});
    rig->RotateCameraRight();
    game.Step(0.2);
    EXPECT_NEAR(Yaw(), 144, 0.01f);
    rig->RotateCameraLeft();
    game.Step(0.2);
    EXPECT_GT(Yaw(), 144.5f);
    rig->rig().SetLocalEuler({50, 216, 0});
    rig->RotateCameraLeft();
    game.Step(0.2);
    EXPECT_NEAR(Yaw(), 216, 0.01f);
    rig->RotateCameraRight();
    game.Step(0.2);
    EXPECT_LT(Yaw(), 215.5f);
}

TEST_F(CameraRig, AShakeMovesTheCameraNotTheRig) {
    const QVector3D rigAt = rig->rig().position(), cameraAt = camera().localPosition();
    EventManager::OnDiceValue6EventCaller(0.45f, 0.25f, 20, 100);
    game.Step(0.1);
    EXPECT_NE(camera().localPosition(), cameraAt);
    // Compared exactly: the shake must leave the rig itself untouched.
    EXPECT_EQ(rig->rig().position(), rigAt);
    game.Step(0.5);
    EXPECT_LT(camera().localPosition().distanceToPoint(cameraAt), 0.001f);
}

TEST_F(CameraRig, SetNewStartPosStoresTheCurrentPose) {
    rig->rig().SetPosition({1, 2, 3});
    rig->rig().SetLocalEuler({40, -30, 0});
    rig->SetNewStartPos();
    EXPECT_EQ(rig->newStartPos, QVector3D(1, 2, 3));
    // Angles are stored from 0 to 360, so a yaw of -30 comes back as 330.
    EXPECT_NEAR(rig->newStartRot.y(), 330, 0.01f);
    EXPECT_NEAR(rig->newStartRot.x(), 40, 0.01f);
}

}  // namespace
