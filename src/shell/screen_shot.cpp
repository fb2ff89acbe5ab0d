/*
 * Saves the running game's picture as a PNG without alpha; false means no runtime, an empty grab
 * or a failed write. It also passes on the frame-rate switch.
 */
#include "shell/screen_shot.h"

#include <QImage>

#include "engine/runtime/log_viewer.h"
#include "engine/runtime/runtime.h"

namespace shell {

bool SaveScreenShot(const QString& path) {
    auto* runtime = engine::Runtime::instance();
    if (!runtime) return false;
    const QImage picture = runtime->Grab().convertToFormat(QImage::Format_RGB888);
    return !picture.isNull() && picture.save(path, "PNG");
}

void ShowFrameRate(bool shown) {
    engine::ShowFrameRateCounter(shown);
}

}  // namespace shell
