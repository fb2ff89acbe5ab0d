// The top view camera: it rises to its height when made, returns to where it was made, slides over a
// board point, and fits its field of view to the screen.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "engine/runtime/node3d.h"
#include "engine/runtime/templates.h"
#include "presentation/cameras/camera_controller_2d.h"
#include "support/game.h"

namespace {

class TopCamera : public ::testing::Test {
protected:
    TopCamera() {
        camera = engine::Camera(engine::Instantiate("MatchTopCamera"));
        game.Step(0.05);
        controller = camera.node().Get<CameraController2d>();
    }
    test::Game game;
    engine::Camera camera;
    CameraController2d* controller = nullptr;
};

TEST_F(TopCamera, RisesToItsHeightButReturnsToWhereItWasMade) {
    EXPECT_NEAR(camera.localPosition().y(), 7.5f, 0.001f);
    EXPECT_EQ(controller->StartPos, QVector3D(0, 0, 0));
    controller->ZoomCamera2d({2, 1, -3}, 0.5f);
    game.Step(0.6);
    EXPECT_LT(camera.position().distanceToPoint({2, 7.5f, -3}), 0.001f);
    EventManager::SetInitalCameraEventCaller(false);
    game.Step(1.0 / 30);
    EXPECT_LT(camera.position().distanceToPoint(controller->StartPos), 0.001f);
}

TEST_F(TopCamera, AnAnimatedReturnTakesASecond) {
    camera.SetPosition({4, 7.5f, 4});
    controller->RefreshInitialCamera(true);
    game.Step(0.5);
    EXPECT_GT(camera.position().distanceToPoint(controller->StartPos), 0.5f);
    game.Step(0.55);
    EXPECT_LT(camera.position().distanceToPoint(controller->StartPos), 0.001f);
}

TEST_F(TopCamera, KeepsTheHorizontalFieldOfViewOfTheScreen) {
    // The headless window is 540 x 1170, the shape of the 1080 x 2340 canvas.
    EXPECT_NEAR(camera.fieldOfView(), 80.96f, 0.01f);
}

}  // namespace
