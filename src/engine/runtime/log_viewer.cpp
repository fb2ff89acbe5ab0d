#include "engine/runtime/log_viewer.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/runtime/runtime.h"
#include "engine/runtime/templates.h"

namespace engine {
namespace {
QPointer<QObject> overlay;
}

bool LogViewerShown() {
    return overlay && overlay->property("visible").toBool();
}

void ToggleLogViewer() {
    if (!overlay) {
        Runtime* r = Runtime::instance();
        if (!r) return;
        overlay = Instantiate("LogViewer", Node(r->window()->contentItem())).get();
        return;
    }
    overlay->setProperty("visible", !LogViewerShown());
}

}  // namespace engine
