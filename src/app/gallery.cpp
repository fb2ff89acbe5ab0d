#include "app/gallery.h"

#include <QDir>
#include <QImage>
#include <cstdio>

#include "engine/runtime/fields.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scene.h"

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

}  // namespace

int RunGallery(engine::Runtime& runtime, const QString& dir) {
    if (!QDir().mkpath(dir)) return std::fprintf(stderr, "tolvane: cannot make %s\n", qPrintable(dir)), 1;
    runtime.Show();
    bool ok = true;
    for (QSize shape : kShapes) {
        runtime.Resize(shape);
        for (int i = 0; i < int(engine::SceneList().size()); ++i) {
            try {
                engine::LoadScene(i);
            } catch (const engine::BindError& e) {
                std::fprintf(stderr, "tolvane: %s\n", e.what());
                return 1;
            }
            runtime.Step(kSettleSeconds);
            const QString name = engine::SceneList()[size_t(i)].name;
            ok &= Shoot(runtime,
                        QString("%1/%2-%3x%4.png").arg(dir, name).arg(shape.width()).arg(shape.height()));
        }
    }
    return ok ? 0 : 1;
}
