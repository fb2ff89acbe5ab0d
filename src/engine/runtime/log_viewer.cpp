#include "engine/runtime/log_viewer.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <QVariantList>
#include <QVariantMap>
#include <algorithm>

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
bool panelOpen = false, counterWanted = false;
int counterHolds = 0;

// Makes the overlay once, then shows the whole panel, the counter alone, or nothing.
void ShowOverlay() {
    if (!overlay) {
        Runtime* r = Runtime::instance();
        if (!r) return;
        try {
            overlay = Instantiate("LogViewer", Node(r->window()->contentItem())).get();
        } catch (const BindError& e) {
            qWarning("The log viewer cannot open: %s", e.what());
            return;
        }
    }
    overlay->setProperty("full", panelOpen);
    overlay->setProperty("visible", panelOpen || (counterWanted && counterHolds == 0));
}
}  // namespace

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
    return overlay && panelOpen && overlay->property("visible").toBool();
}

void ToggleLogViewer() {
    // A window made since the last toggle has a fresh overlay, shut.
    if (!overlay) panelOpen = false;
    panelOpen = !panelOpen;
    ShowOverlay();
}

bool FrameRateCounterShown() {
    return overlay && counterWanted && overlay->property("visible").toBool();
}

void ShowFrameRateCounter(bool shown) {
    counterWanted = shown;
    if (overlay || shown) ShowOverlay();
}

void HoldFrameRateCounter(bool held) {
    counterHolds = std::max(0, counterHolds + (held ? 1 : -1));
    if (overlay) ShowOverlay();
}

}  // namespace engine

using engine::LogViewer;
ENGINE_BEHAVIOUR(LogViewer);
