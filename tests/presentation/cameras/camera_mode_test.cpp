// The hub switches the match's lens between perspective and orthographic, keeping its pose.
#include "engine/runtime/node3d.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/templates.h"
#include "shell/hub_fixture.h"
#include "shell/user_interface.h"

namespace {

using CameraMode = shell_test::HubTest;

engine::Camera ArenaCamera(const engine::Node& arena) {
    return engine::Camera(engine::Node(arena.get()->property("camera").value<QObject*>()));
}

TEST_F(CameraMode, TheHubDrawsTheMatchFlatOrInPerspective) {
    engine::Node hub = engine::Instantiate("PauseHubFixture");
    engine::SetSceneList({{"Arena", "ArenaSceneFixture"}});
    const engine::Node arena = engine::LoadScene("Arena", engine::LoadMode::Additive).root().Find("arena");
    game.Step(0.1);
    ASSERT_NE(UserInterface::instance(), nullptr);
    const engine::Camera perspective = ArenaCamera(arena);
    EXPECT_FALSE(perspective.orthographic());

    UserInterface::instance()->ChangedCameraMode(true);
    const engine::Camera flat = ArenaCamera(arena);
    EXPECT_TRUE(flat.orthographic());
    EXPECT_EQ(flat.position(), perspective.position());
    EXPECT_EQ(arena.Find("view").get()->property("camera").value<QObject*>(), flat.object());
    // The board still lies where a tap would find it: its centre projects inside the screen.
    const QVector3D centre = flat.WorldToCanvas({0, 0, 0});
    EXPECT_GT(centre.x(), 0);
    EXPECT_LT(centre.x(), 1080);

    UserInterface::instance()->ChangedCameraMode(false);
    EXPECT_FALSE(ArenaCamera(arena).orthographic());
    (void)hub;
}

}  // namespace
