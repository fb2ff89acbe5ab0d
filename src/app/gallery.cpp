#include "app/gallery.h"

#include <QDir>
#include <QImage>
#include <cstdio>

#include "core/shared_enums.h"
#include "engine/data/random.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/templates.h"
#include "levels/level_match.h"
#include "levels/level_scenes.h"
#include "match/board/board_description.h"
#include "match/board/level_board.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/user_data.h"
#include "presentation/hud/game_hud.h"

namespace {

// A tall phone, a short phone and a tablet.
constexpr QSize kShapes[] = {{540, 1170}, {540, 960}, {768, 1024}};
// Long enough for entrances and first tweens to settle.
constexpr double kSettleSeconds = 1.5;
constexpr const char* kTutorialScene = "GamePlay_TestScene_FTUE(Short)";
constexpr double kTutorialOpeningSeconds = 8;

bool Shoot(engine::Runtime& runtime, const QString& file) {
    const QImage image = runtime.Grab();
    if (image.isNull() || !image.save(file)) {
        std::fprintf(stderr, "tolvane: cannot draw or save %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

QString ShapeSuffix(QSize shape) {
    return QString("%1x%2").arg(shape.width()).arg(shape.height());
}

// Whether a player ever sees the scene on its own. The menus' host shows nothing until a screen opens (the
// screens are drawn by the tests), a level only once the menus have set its match up (drawn in mid-match
// below), and the simulator's level runs without a window.
bool SeenAlone(int index) {
    const QString& name = engine::SceneList()[size_t(index)].name;
    const bool level = index >= kFirstLevelScene && index < kFirstLevelScene + kLevelSceneCount;
    return !level && name != "Main" && name != kSimulationScene;
}

bool ShootScenes(engine::Runtime& runtime, const QString& dir, QSize shape) {
    bool ok = true;
    for (int i = 0; i < int(engine::SceneList().size()); ++i) {
        if (!SeenAlone(i)) continue;
        const QString name = engine::SceneList()[size_t(i)].name;
        engine::LoadScene(i);
        // The first match plays its opening before it waits on the player with its first tip.
        runtime.Step(name == kTutorialScene ? kTutorialOpeningSeconds : kSettleSeconds);
        ok &= Shoot(runtime, QString("%1/%2-%3.png").arg(dir, name, ShapeSuffix(shape)));
    }
    return ok;
}

// Each arena round its own board, laid over the last scene and filling the frame, by day and by night.
bool ShootArenas(engine::Runtime& runtime, const QString& dir, QSize shape) {
    bool ok = true;
    for (size_t i = 0; i + 1 < kBattlefieldNames.size(); ++i) {  // the last name is "NA"
        const QString arena =
            QString::fromUtf8(kBattlefieldNames[i].data(), qsizetype(kBattlefieldNames[i].size()));
        for (bool night : {false, true}) {
            engine::Node view = engine::Instantiate("ArenaView");
            view.get()->setProperty("name", arena);
            view.get()->setProperty("night", night);
            engine::Instantiate("LevelBoard", view.Find("boardRoot"))
                .Get<LevelBoard>()
                ->Build(LoadBoard(arena));
            runtime.Step(kSettleSeconds);
            ok &= Shoot(runtime, QString("%1/arena-%2-%3-%4.png")
                                     .arg(dir, arena, night ? "night" : "day", ShapeSuffix(shape)));
            view.Destroy();
            runtime.Step(0.05);
        }
    }
    return ok;
}

// Game seconds of bot play before a match is drawn: a few turns each, warriors out on the board.
constexpr double kMidMatchSeconds = 150;

// Each arena's level scene in mid-match, by day and by night, through the 3D camera and the top view: every
// seat is played by a bot for a while, the same match each time.
bool ShootMatches(engine::Runtime& runtime, const QString& dir, QSize shape) {
    bool ok = true;
    for (int i = 0; i < kLevelSceneCount; ++i)
        for (bool night : {false, true}) {
            UserData::ResetData();
            UserData::selectedLightSettings = night ? DayNight::Night : DayNight::Day;
            engine::rules().Seed(7 + uint64_t(i));
            const engine::Scene scene = engine::LoadScene(kFirstLevelScene + i);
            runtime.Step(0.1, 1.0 / 30);
            auto* level = scene.root().Find("match").Get<LevelMatch>();
            if (!level || !level->driver()) {
                std::fprintf(stderr, "tolvane: no match in %s\n", qPrintable(scene.name()));
                ok = false;
                continue;
            }
            for (PlayerController* seat : level->driver()->ActiveSeats()) seat->WarriorSeat::isBot = true;
            runtime.Step(kMidMatchSeconds, 1.0 / 30);
            engine::Node arena = scene.root().Find("arena");
            const QString stem = QString("%1/match-%2-%3").arg(dir, scene.name(), night ? "night" : "day");
            for (bool top : {false, true}) {
                // Through the HUD's own switch, which also moves the panels for the view.
                if (GameHUD* hud = GameHUD::instance)
                    hud->ToggleCam(hud->topView() != top);
                else
                    arena.get()->setProperty("topView", top);
                runtime.Step(0.05);
                ok &=
                    Shoot(runtime, QString("%1-%2-%3.png").arg(stem, top ? "top" : "3d", ShapeSuffix(shape)));
            }
        }
    UserData::ResetData();
    return ok;
}

}  // namespace

int RunGallery(engine::Runtime& runtime, const QString& dir) {
    if (!QDir().mkpath(dir)) return std::fprintf(stderr, "tolvane: cannot make %s\n", qPrintable(dir)), 1;
    runtime.Show();
    bool ok = true;
    try {
        for (QSize shape : kShapes) {
            runtime.Resize(shape);
            ok &= ShootScenes(runtime, dir, shape);
            ok &= ShootArenas(runtime, dir, shape);
        }
        // The matches at the tall phone's shape, the one the game is played at most.
        runtime.Resize(kShapes[0]);
        ok &= ShootMatches(runtime, dir, kShapes[0]);
    } catch (const engine::BindError& e) {
        std::fprintf(stderr, "tolvane: %s\n", e.what());
        return 1;
    }
    return ok ? 0 : 1;
}
