#include "shell/screen_shot.h"

#include <QFile>
#include <QMetaObject>

#include "engine/runtime/log_viewer.h"
#include "engine/runtime/node.h"

namespace shell {

engine::Routine SaveScreenShot(QString path, bool* written) {
    *written = false;
    QFile::remove(path);
    for (const engine::Node& root : engine::RootNodes()) {
        QObject* item = root.get();
        if (!item || item->metaObject()->indexOfMethod("saveShot(QVariant)") < 0) continue;
        QVariant started;
        QMetaObject::invokeMethod(item, "saveShot", Q_RETURN_ARG(QVariant, started), Q_ARG(QVariant, path));
        if (!started.toBool()) co_return;
        for (int frame = 0; frame < 30 && !QFile::exists(path); ++frame) co_await engine::NextFrame();
        *written = QFile::exists(path);
        co_return;
    }
}

void ShowFrameRate(bool shown) {
    if (engine::LogViewerShown() != shown) engine::ToggleLogViewer();
}

}  // namespace shell
