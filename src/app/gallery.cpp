#include "app/gallery.h"

#include <QDir>
#include <QImage>
#include <cstdio>

#include "core/shared_enums.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/templates.h"
#include "match/board/board_description.h"
#include "match/board/level_board.h"

namespace {

// A tall phone, a short phone and a tablet.
constexpr QSize kShapes[] = {{540, 1170}, {540, 960}, {768, 1024}};
// Long enough for entrances and first tweens to settle.
constexpr double kSettleSeconds = 1.5;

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

bool ShootScenes(engine::Runtime& runtime, const QString& dir, QSize shape) {
    bool ok = true;
    for (int i = 0; i < int(engine::SceneList().size()); ++i) {
        engine::LoadScene(i);
        runtime.Step(kSettleSeconds);
        const QString name = engine::SceneList()[size_t(i)].name;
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
            // Undress the arena and draw once more before it goes: the renderer lets go of the meshes of a
            // view only while the view lives, and would take a stale one for a new mesh at the same address.
            view.get()->setProperty("dressed", false);
            runtime.Step(0.05);
            runtime.Grab();
            view.Destroy();
            runtime.Step(0.05);
            runtime.Grab();
        }
    }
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
    } catch (const engine::BindError& e) {
        std::fprintf(stderr, "tolvane: %s\n", e.what());
        return 1;
    }
    return ok ? 0 : 1;
}
