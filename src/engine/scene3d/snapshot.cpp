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
                        const std::function<void(QObject* root)>& inspect,
                        const std::function<void(QObject* root)>& prepare) {
    // The engine's types live in a static library; naming their registration keeps it from being dropped.
    [[maybe_unused]] volatile auto registration = &qml_register_types_Tolvane_Engine;
    Snapshot shot;
    if (!CanDraw3D()) {
        shot.error = "no display to draw 3D on: run under xvfb-run";
        shot.noRenderer = true;
        return shot;
    }
    // Qt's offscreen platform picks the software renderer, which has no 3D, but draws with OpenGL when
    // an X display is at hand.
    static const bool chosen = [] {
        if (QGuiApplication::platformName() != "offscreen") return true;
        // Read when the scene graph starts, and silently unused if a window started it already.
        qputenv("QT_QUICK_BACKEND", "rhi");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        return true;
    }();
    (void)chosen;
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
    if (prepare) prepare(view.rootObject());
    view.resize(size);
    view.show();
    QCoreApplication::processEvents();
    shot.image = view.grabWindow();
    // A window made earlier in this process may have settled the renderer as software, which has no 3D.
    if (view.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        shot.error = "the software renderer draws no 3D";
        shot.noRenderer = true;
    }
    if (shot.image.isNull()) shot.error = "the window could not be drawn";
    if (inspect) inspect(view.rootObject());
    return shot;
}

}  // namespace engine
