#pragma once
// Renders a template once, offscreen, to a picture: for the gallery, and for tests that check what a
// scene really draws.
#include <QImage>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <functional>

class QObject;

namespace engine {

struct Snapshot {
    QImage image;
    QString error;            // empty when the template loaded and drew
    bool noRenderer = false;  // this process cannot draw 3D (see CanDraw3D), so nothing was tried or shown
};

// Whether this process can draw 3D: Qt's offscreen platform needs an X display (Xvfb will do), and no
// window made before the first snapshot may have settled the renderer as software.
bool CanDraw3D();

// `file` is a template's path below the content folder; `prepare` may change the root before it is drawn,
// and `inspect` sees the live root before it goes.
Snapshot RenderTemplate(const QString& file, const QSize& size, const QVariantMap& properties = {},
                        const std::function<void(QObject* root)>& inspect = {},
                        const std::function<void(QObject* root)>& prepare = {});

}  // namespace engine
