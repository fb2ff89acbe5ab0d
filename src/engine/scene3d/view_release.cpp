#include "engine/scene3d/view_release.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick3D/QQuick3DObject>

#include "engine/runtime/templates.h"

namespace engine {

QQuickWindow* ReleaseViewMeshes(const std::vector<QPointer<QObject>>& subtree) {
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
    return window;
}

void StartViewRenderer(QQuickWindow* window) {
    QQmlComponent component(&QmlEngine());
    component.setData("import QtQuick3D\nView3D { width: 1; height: 1; PerspectiveCamera {} }", QUrl());
    auto* view = qobject_cast<QQuickItem*>(component.create());
    if (!view) return;
    // It stays for the window's life, first among its items, under whatever the window shows.
    view->setParent(window->contentItem());
    view->setParentItem(window->contentItem());
    if (QQuickItem* first = window->contentItem()->childItems().value(0); first && first != view)
        view->stackBefore(first);
    window->grabWindow();
}

}  // namespace engine
