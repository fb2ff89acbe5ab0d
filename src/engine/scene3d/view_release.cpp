#include "engine/scene3d/view_release.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick3D/QQuick3DObject>

namespace engine {

void ReleaseViewMeshes(const std::vector<QPointer<QObject>>& subtree) {
    QQuickWindow* window = nullptr;
    for (const QPointer<QObject>& node : subtree) {
        auto* view = qobject_cast<QQuickItem*>(node.data());
        if (!view || !view->inherits("QQuick3DViewport") || !view->window() || !view->window()->isExposed())
            continue;
        auto* scene = qobject_cast<QQuick3DObject*>(view->property("scene").value<QObject*>());
        if (!scene) continue;
        for (QQuick3DObject* child : scene->childItems()) child->setProperty("visible", false);
        window = view->window();
    }
    // One drawing in which the views use none of their meshes, and the renderer releases them all.
    if (window) window->grabWindow();
}

}  // namespace engine
