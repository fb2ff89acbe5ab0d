// The close-up for two warriors on stepped time: the rig turns and moves over them, the view narrows or
// widens with their distance, swipes and the turn timer pause meanwhile, and a reset brings all back.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "engine/runtime/templates.h"
#include "presentation/cameras/camera_controller.h"
#include "presentation/cameras/camera_position_finder.h"
#include "presentation/cameras/camera_zoom_controller.h"
#include "support/game.h"

namespace {

// Checks the close-up on two warriors and the zoom on one, both of which borrow the match's camera
// rig and must give it back as it was. The fixture puts the rig in a known pose to compare with
// afterwards, and records each call that switches swipes or pauses the turn timer. A close-up
// moves and turns the rig and sets the field of view from the warriors' distance; a zoom disables
// the rig's controller until it is undone.
class CloseUp : public ::testing::Test {
protected:
    CloseUp() {
        rigNode = engine::Instantiate("MatchCameraRig");
        game.Step(0.05);
        rig = rigNode.Get<CameraController>();
        finder = rigNode.Get<CameraPositionFinder>();
        rig->rig().SetPosition({0, 5, 8});
        rig->rig().SetLocalEuler({50, 160, 0});
        finder->setSwipesEnabled = [this](bool on) { swipes.push_back(on); };
        finder->pauseTurnTimer = [this](bool paused) { timer.push_back(paused); };
    }
    engine::Node3D Warrior(QVector3D at) {
        engine::Node3D w(engine::Instantiate("BoardGroup"));
        w.SetPosition(at);
        return w;
    }
    float Yaw() const { return rig->Yaw(); }
    float FieldOfView() const { return engine::Camera(rigNode.Find("camera")).fieldOfView(); }

    test::Game game;
    engine::Node rigNode;
    CameraController* rig = nullptr;
    CameraPositionFinder* finder = nullptr;
    // Kept as lists, so a test can check the order of the calls and that none came twice.
    std::vector<bool> swipes, timer;
};

TEST_F(CloseUp, FramesTwoWarriorsAndReturns) {
    // The warriors stand 2 apart in line with the view, so the focus is their midpoint (0, 0, 1),
    // the yaw 180 + 30 = 210 and the field of view 60 + (2 - 1) x 10 = 70.
    finder->WarriorsNearCaseCamView(Warrior({0, 0, 2}), Warrior({0, 0, 0}));
    EXPECT_TRUE(finder->IsZoomedIn);
    // Swipes go off within the call, before the rig has moved, and come back once it has arrived.
    EXPECT_EQ(swipes, std::vector<bool>{false});
    game.Step(1.5);
    EXPECT_TRUE(finder->isAnimationComplete);
    EXPECT_LT(rig->rig().position().distanceToPoint({0, 0, 1}), 0.001f);
    EXPECT_NEAR(Yaw(), 210, 0.1f);
    EXPECT_NEAR(FieldOfView(), 70, 0.01f);
    EXPECT_EQ(swipes, (std::vector<bool>{false, true}));
    EXPECT_EQ(timer, (std::vector<bool>{true, false}));

    finder->Reset();
    EXPECT_FALSE(finder->IsZoomedIn);
    game.Step(1.5);
    EXPECT_LT(rig->rig().position().distanceToPoint({0, 5, 8}), 0.001f);
    EXPECT_NEAR(Yaw(), 160, 0.1f);
    EXPECT_NEAR(FieldOfView(), 60, 0.01f);
}

TEST_F(CloseUp, ASecondRequestInPlaceChangesNothing) {
    finder->WarriorsNearCaseCamView(Warrior({1, 0, 0}), Warrior({0, 0, 0}));
    game.Step(1.5);
    const QVector3D at = rig->rig().position();
    // Were it taken, this pair, about 5.66 apart, would move the focus to (2, 0, 2) and widen the
    // view to about 106.6. The first close-up holds instead, with its view of 60 for a distance of
    // 1.
    finder->WarriorsNearCaseCamView(Warrior({4, 0, 4}), Warrior({0, 0, 0}));
    game.Step(1.5);
    EXPECT_EQ(rig->rig().position(), at);
    EXPECT_NEAR(FieldOfView(), 60, 0.01f);
}

}  // namespace

namespace {

TEST_F(CloseUp, AZoomNarrowsTheViewStillsTheRigAndItsUndoBringsAllBack) {
    auto* zoom = rigNode.Get<CameraZoomController>();
    rig->isResetComplete = true;  // the rig is home
    zoom->CamZoomAt(Warrior({1, 0, 1}), 35, 0.5f, true);
    EXPECT_TRUE(rig->isStopped);
    // The controller is disabled as well as stopped, which is what keeps the shake below from
    // reaching the camera.
    EXPECT_FALSE(rig->enabled());
    game.Step(0.6);
    EXPECT_NEAR(FieldOfView(), 35, 0.01f);
    // The rig listens to no shake while the zoom lasts.
    const QVector3D cameraAt = engine::Node3D(rigNode.Find("camera")).localPosition();
    EventManager::OnDiceValue6EventCaller(0.45f, 0.25f, 20, 100);
    game.Step(0.1);
    EXPECT_EQ(engine::Node3D(rigNode.Find("camera")).localPosition(), cameraAt);

    zoom->ResetCamZoom(35, 0.5f);
    // The controller is enabled at once, but stays stopped through the return and a moment after
    // it: still held at 1.5 s, free at 1.8 s.
    EXPECT_TRUE(rig->enabled());
    game.Step(1.5);
    EXPECT_NEAR(FieldOfView(), 60, 0.01f);
    EXPECT_LT(rig->rig().position().distanceToPoint({0, 5, 8}), 0.001f);
    EXPECT_TRUE(rig->isStopped);
    game.Step(0.3);
    EXPECT_FALSE(rig->isStopped);
}

}  // namespace
