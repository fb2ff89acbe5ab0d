#include "engine/runtime/log_viewer.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/runtime/fields.h"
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
        try {
            overlay = Instantiate("LogViewer", Node(r->window()->contentItem())).get();
        } catch (const BindError& e) {
            qWarning("The log viewer cannot open: %s", e.what());
        }
        return;
    }
    overlay->setProperty("visible", !LogViewerShown());
}

}  // namespace engine
