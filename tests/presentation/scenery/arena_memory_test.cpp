// Arenas opened one after another over the menus, as a player goes from match to match: closing one lets go
// of its meshes and of the 3D renderer that drew it, and the next arena draws as it does fresh.
#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QQuickWindow>
#include <utility>
#include <vector>

#include "app/scenes.h"
#include "engine/runtime/scene.h"
#include "engine/scene3d/live_count.h"
#include "engine/scene3d/view_release.h"
#include "levels/level_scenes.h"
#include "match/user_data.h"
#include "platform/services.h"
#include "support/game.h"
#include "support/pictures.h"

namespace {

struct Live {
    int meshes = engine::LiveKitMeshes();
    int renderers = engine::ViewRendererStarts();
};

// A shown window of its own, made once drawing is prepared, with the menus loaded.
class Window {
public:
    Window() {
        platform::Services::MakeCurrent(&services);
        RegisterScenes();
        game.runtime().Show();
        engine::LoadScene("Main");
        game.Step(0.3);
    }
    ~Window() {
        // The menus go while the services they use are there.
        for (const engine::Scene& scene : engine::LoadedScenes()) engine::UnloadScene(scene);
        game.Step(0.1);
        UserData::ResetData();
        platform::Services::MakeCurrent(nullptr);
    }
    // The arena's level over the menus, a moment after it loaded; its picture.
    QImage Open(Battlefield arena) {
        UserData::ResetData();
        UserData::battlefieldSelected = arena;
        level = engine::LoadScene(LevelSceneIndex(arena), engine::LoadMode::Additive);
        game.Step(0.3);
        return game.runtime().Grab();
    }
    void Close() {
        engine::UnloadScene(level);
        game.Step(0.3);
    }
    // Unloads the arena's level and steps single frames: the window's drawings in each, and whether the
    // level's tree was still there after it.
    std::vector<std::pair<int, bool>> CloseFrameByFrame(int frames) {
        int drawings = 0;
        QQuickWindow* shown = game.runtime().window();
        const QMetaObject::Connection counting = QObject::connect(
            shown, &QQuickWindow::afterRendering, shown, [&drawings] { ++drawings; }, Qt::DirectConnection);
        const QPointer<QObject> tree = level.root().get();
        engine::UnloadScene(level);
        std::vector<std::pair<int, bool>> steps;
        for (int i = 0; i < frames; ++i) {
            drawings = 0;
            game.Step(1.0 / 60);
            steps.emplace_back(drawings, !tree.isNull());
        }
        QObject::disconnect(counting);
        return steps;
    }

private:
    test::Game game{QSize(270, 585)};
    platform::Services services{{.dataFolder = game.dataFolder().path()}};
    engine::Scene level;
};

TEST(ArenaMemory, ClosingAnArenaLetsGoOfItsMeshesAndRenderer) {
    if (!test::PrepareDrawing()) GTEST_SKIP() << "3D needs a display: run under xvfb-run";
    Window window;
    const Live menus;
    const QImage first = window.Open(Battlefield::Dandak);
    for (Battlefield arena : {Battlefield::Dandak, Battlefield::Kurukshetra, Battlefield::Thar}) {
        SCOPED_TRACE(std::string(Name(arena)));
        if (arena != Battlefield::Dandak) window.Open(arena);
        const Live open;
        EXPECT_GT(open.meshes, menus.meshes);
        window.Close();
        const Live closed;
        EXPECT_EQ(closed.meshes, menus.meshes);
        // The renderer that drew the arena ended with it, and a fresh one waits for the next.
        EXPECT_EQ(closed.renderers, open.renderers + 1);
    }
    // The first arena again, on the renderer started after the others: drawn as it was.
    EXPECT_LT(test::ChangedShare(first, window.Open(Battlefield::Dandak)), 0.03);
    window.Close();
}

// The frame that closes an arena, which also runs the next screen's first frame, draws nothing itself: the
// window first draws the arena's views empty, the frame after deletes the tree, and the one after that
// restarts the renderer, each in a frame of its own.
TEST(ArenaMemory, ClosingAnArenaSpreadsItsWorkOverTheNextFrames) {
    if (!test::PrepareDrawing()) GTEST_SKIP() << "3D needs a display: run under xvfb-run";
    Window window;
    const Live menus;
    window.Open(Battlefield::Thar);
    const Live open;
    const std::vector<std::pair<int, bool>> steps = window.CloseFrameByFrame(4);
    const std::vector<std::pair<int, bool>> expected{{0, true}, {1, false}, {2, false}, {0, false}};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(Live().meshes, menus.meshes);
    EXPECT_EQ(Live().renderers, open.renderers + 1);
}

}  // namespace
