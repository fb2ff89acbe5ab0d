#include "engine/runtime/kit_theme.h"

#include <QPointer>
#include <QQuickWindow>

#include "engine/runtime/canvas.h"
#include "engine/runtime/qml_singleton.h"

namespace engine {

QObject* KitTheme() {
    return QmlSingleton("Theme");
}

void FollowCanvasScale(QQuickWindow* window) {
    // The theme follows one window at a time: the latest runtime's.
    static QPointer<QQuickWindow> followed;
    if (followed == window) return;
    followed = window;
    QObject* theme = KitTheme();
    // The runtime lays out its canvas on the same signals, connected before these, so the fit is current.
    const auto follow = [theme, window] {
        theme->setProperty("renderScale", CurrentCanvas().scale * window->devicePixelRatio());
    };
    follow();
    QObject::connect(window, &QWindow::widthChanged, theme, follow);
    QObject::connect(window, &QWindow::heightChanged, theme, follow);
}

}  // namespace engine
