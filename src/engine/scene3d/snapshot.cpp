#include "engine/scene3d/snapshot.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuick3D>
#include <QQuickItem>
#include <QQuickView>

#include "engine/core/content.h"

void qml_register_types_Tolvane_Engine();

namespace engine {

bool CanDraw3D() {
    return QGuiApplication::platformName() != "offscreen" || qEnvironmentVariableIsSet("DISPLAY");
}

Snapshot RenderTemplate(const QString& file, const QSize& size, const QVariantMap& properties,
                        const std::function<void(QObject* root)>& inspect) {
    // The engine's types live in a static library; registering them here keeps them from being dropped.
    static const bool registered = (qml_register_types_Tolvane_Engine(), true);
    (void)registered;
    Snapshot shot;
    if (!CanDraw3D()) {
        shot.error = "no display to draw 3D on: run under xvfb-run";
        return shot;
    }
    // Qt's offscreen platform picks the software renderer, which has no 3D, but draws with OpenGL when
    // an X display is at hand.
    if (QGuiApplication::platformName() == "offscreen") {
        QQuickWindow::setSceneGraphBackend("rhi");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    }
    QQuickView view;
    view.setFormat(QQuick3D::idealSurfaceFormat());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.engine()->addImportPath(QDir(ContentDir()).filePath("qml"));
    view.setInitialProperties(properties);
    view.setSource(QUrl::fromLocalFile(QDir(ContentDir()).filePath(file)));
    if (view.status() != QQuickView::Ready) {
        for (const QQmlError& error : view.errors()) shot.error += error.toString() + "\n";
        return shot;
    }
    view.resize(size);
    view.show();
    QCoreApplication::processEvents();
    shot.image = view.grabWindow();
    if (shot.image.isNull()) shot.error = "the window could not be drawn";
    if (inspect) inspect(view.rootObject());
    return shot;
}

}  // namespace engine
