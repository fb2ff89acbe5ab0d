// The process's first shaders, the costliest, are built by the window's bare view in the frame before the
// first tree with views wakes, not in that tree's first drawing: the first such tree, once made, waits a
// frame to wake, the next waits for nothing, and once the window has drawn the bare view is back to its
// single pixel.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/runtime/scene.h"
#include "engine/scene3d/view_release.h"
#include "support/game.h"
#include "support/pictures.h"

namespace {

TEST(FirstShaders, AreBuiltInTheFrameBeforeTheFirstTreeWithViewsWakes) {
    if (!test::PrepareDisplay()) GTEST_SKIP() << "pictures need a display: run under xvfb-run";
    if (engine::FirstShadersBuilt()) GTEST_SKIP() << "a test before this one in its process built them";
    engine::SetSceneList({{"Staged", "StagedViewFixture"}});
    test::Game game{QSize(270, 585)};
    // The frames in which a load's tree, made, waits to wake, as the game loads a level.
    auto framesMadeAsleep = [&game] {
        const engine::SceneLoad load = engine::LoadSceneAsync("Staged", engine::LoadMode::Additive);
        int asleep = 0;
        for (int frame = 0; frame < 600 && !load.isDone(); ++frame) {
            game.Step(1.0 / 60);
            asleep += !load.isDone() && load.progress() >= 0.9f;
        }
        EXPECT_TRUE(load.isDone());
        return asleep;
    };
    auto unloadAll = [&game] {
        for (const engine::Scene& scene : engine::LoadedScenes()) engine::UnloadScene(scene);
        game.Step(0.1);
    };
    // Out of sight, the window draws nothing and builds nothing.
    EXPECT_EQ(framesMadeAsleep(), 0);
    unloadAll();
    game.runtime().Show();
    QCoreApplication::processEvents();  // the window is in sight once the platform says so
    game.Step(1.0 / 60);                // and its renderer starts with the next frame
    const QQuickItem* bare = game.runtime().window()->contentItem()->childItems().value(0);
    ASSERT_TRUE(bare && bare->inherits("QQuick3DViewport"));
    EXPECT_EQ(framesMadeAsleep(), 1);
    EXPECT_GT(bare->width(), 1) << "the drawing that builds them is still to come";
    ASSERT_FALSE(game.runtime().Grab().isNull());
    game.Step(1.0 / 60);
    EXPECT_EQ(bare->size(), QSizeF(1, 1));
    unloadAll();
    EXPECT_EQ(framesMadeAsleep(), 0);
    EXPECT_EQ(bare->size(), QSizeF(1, 1));
}

}  // namespace
