// Scenes loaded one after another in one shown window, as a player's second match in another arena: each
// arena must draw its scenery whole, as it does in a window that drew nothing before.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "app/scenes.h"
#include "engine/runtime/scene.h"
#include "levels/level_scenes.h"
#include "match/user_data.h"
#include "platform/services.h"
#include "presentation/scenery/arena_drawing.h"
#include "support/game.h"
#include "support/pictures.h"

namespace {

void Save(const QImage& image, const QString& name) {
    if (const QString dir = qEnvironmentVariable("TOLVANE_SHOTS"); !dir.isEmpty())
        image.save(QDir(dir).filePath(name + ".png"));
}

// A shown window of its own, which keeps one renderer for all it draws, as the player's does.
class Window {
public:
    Window() {
        platform::Services::MakeCurrent(&services);
        RegisterScenes();
        game.runtime().Show();
    }
    ~Window() {
        UserData::ResetData();
        platform::Services::MakeCurrent(nullptr);
    }
    // A scene a moment after it loaded, in place of the last.
    QImage DrawScene(int buildIndex) {
        UserData::ResetData();
        engine::LoadScene(buildIndex);
        game.Step(0.3);
        return game.runtime().Grab();
    }
    // An arena round its own board, laid over the loaded scene, as the gallery draws it; then destroyed.
    QImage DrawArena(const QString& arena) { return test::DrawArena(game, arena); }

private:
    test::Game game{QSize(270, 585)};
    platform::Services services{{.dataFolder = game.dataFolder().path()}};
};

// The renderer keeps what it uploaded under the addresses of its nodes, which the allocator hands out again:
// a fault here shows as another arena's props, a missing ground or a dais of the wrong size, now and then.
TEST(SceneSequence, EveryArenaDrawsWholeAfterOtherScenesAndMatches) {
    if (!test::PrepareDrawing()) GTEST_SKIP() << "3D needs a display: run under xvfb-run";
    const QStringList arenas = {"Dandak", "Himalaya", "Ziruri",      "Dwarka",
                                "Thar",   "Dakkhan",  "Kurukshetra", "Devurod"};
    const int firstMatch = LevelSceneIndex(Battlefield::Ziruri),
              secondMatch = LevelSceneIndex(Battlefield::Thar);
    const QImage freshMatch = Window().DrawScene(secondMatch);
    std::vector<QImage> freshArenas;
    for (const QString& arena : arenas) freshArenas.push_back(Window().DrawArena(arena));

    Window window;
    for (int scene : {0, 1, 2, firstMatch}) window.DrawScene(scene);
    const QImage match = window.DrawScene(secondMatch);
    Save(freshMatch, "sequence-match-fresh");
    Save(match, "sequence-match-second");
    EXPECT_LT(test::ChangedShare(freshMatch, match), 0.03) << "the second match";
    for (int i = 0; i < arenas.size(); ++i) {
        const QImage image = window.DrawArena(arenas[i]);
        Save(freshArenas[size_t(i)], "sequence-" + arenas[i] + "-fresh");
        Save(image, "sequence-" + arenas[i] + "-after");
        EXPECT_LT(test::ChangedShare(freshArenas[size_t(i)], image), 0.03) << arenas[i].toStdString();
    }
}

}  // namespace
