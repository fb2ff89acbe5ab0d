#include "engine/runtime/kit_theme.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

#include "engine/runtime/canvas.h"
#include "engine/runtime/templates.h"

namespace engine {

// The theme is a QML singleton; a one-line component hands it over without naming its type in C++.
QObject* KitTheme() {
    QQmlComponent reader(&QmlEngine());
    reader.setData("import QtQml\nimport Tolvane\nQtObject { property QtObject theme: Theme }", QUrl());
    const std::unique_ptr<QObject> holder(reader.create());
    if (!holder) qFatal("the kit's theme cannot be read: %s", qPrintable(reader.errorString()));
    return holder->property("theme").value<QObject*>();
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
