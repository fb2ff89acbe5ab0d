#include "engine/runtime/log_viewer.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <QVariantList>
#include <QVariantMap>

#include "engine/data/log.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/frame_rate.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/templates.h"

namespace engine {
namespace {
QPointer<QObject> overlay;
}

// The overlay's behaviour: the frame rate, and the log's latest lines whenever the store has changed. It
// lives here because a registration alone in a file of the engine's library would not be linked.

class LogViewer : public Behaviour {
    void Update() override {
        frameRate.SetText(QString("%1 fps").arg(FrameRate(), 0, 'f', 1));
        const uint64_t revision = logStore().Revision();
        if (revision == shownRevision) return;
        shownRevision = revision;
        QVariantList rows;
        for (const LogLine& line : logStore().Lines())
            rows.push_back(QVariantMap{
                {"level", int(line.level)},
                {"text", QString("%1  %2").arg(line.frame).arg(QString::fromStdString(line.text))}});
        lines.Set("model", rows);
        QMetaObject::invokeMethod(lines.object(), "positionViewAtEnd");
    }

    Label frameRate{this, "frameRate"};
    Widget lines{this, "lines"};
    uint64_t shownRevision = ~uint64_t(0);
};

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

using engine::LogViewer;
ENGINE_BEHAVIOUR(LogViewer);
