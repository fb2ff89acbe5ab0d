// Drags over the board swivel the rig one step per swipe; a stopped rig ignores them.
#include "presentation/cameras/swipe_manager.h"

#include <gtest/gtest.h>

#include "engine/runtime/templates.h"
#include "presentation/cameras/camera_controller.h"
#include "support/game.h"

namespace {

// Two tests drag on an instantiated swipe area and read the yaw of a camera rig that the fixture
// wires to it. The wiring is done by hand: the rig's node goes to the swipe manager, and a
// callback counts upward swipes.
class BoardSwipes : public ::testing::Test {
protected:
    BoardSwipes() {
        engine::Node rigNode = engine::Instantiate("MatchCameraRig");
        area = engine::Instantiate("BoardSwipeArea");
        area.SetName("swipeArea");
        game.Step(0.05);
        rig = rigNode.Get<CameraController>();
        // Both tests measure from this yaw of 180: a swipe must take it past 180.5, a stopped rig
        // must keep it.
        rig->rig().SetLocalEuler({50, 180, 0});
        swipes = area.Get<SwipeManager>();
        swipes->SetCameraController(rigNode);
        swipes->OnSwipeUpEvent = [this] { ++ups; };
    }
    test::Game game;
    engine::Node area;
    CameraController* rig = nullptr;
    SwipeManager* swipes = nullptr;
    int ups = 0;
};

TEST_F(BoardSwipes, AHorizontalDragSwivelsTheRig) {
    ASSERT_TRUE(game.Drag("swipeArea", {-200, 0}));
    game.Step(0.2);
    EXPECT_GT(rig->Yaw(), 180.5f);
    EXPECT_TRUE(swipes->state().isSwipeActive);
    // The upward drag must raise its event and leave this yaw as it is.
    const float turned = rig->Yaw();
    ASSERT_TRUE(game.Drag("swipeArea", {0, 200}));
    game.Step(0.2);
    EXPECT_GT(ups, 0);
    EXPECT_NEAR(rig->Yaw(), turned, 0.01f);
}

TEST_F(BoardSwipes, AStoppedRigIgnoresDrags) {
    rig->StopCameraMovment();
    ASSERT_TRUE(game.Drag("swipeArea", {-200, 0}));
    game.Step(0.2);
    EXPECT_NEAR(rig->Yaw(), 180, 0.01f);
    EXPECT_FALSE(swipes->state().isSwipeActive);
}

}  // namespace
