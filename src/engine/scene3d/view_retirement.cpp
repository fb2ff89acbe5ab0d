#include "engine/scene3d/view_retirement.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQuick3D/QQuick3DObject>

namespace engine {
namespace {

// Frames drawn after the meshes were hidden: the first may have been synchronised before.
constexpr int kFramesToDraw = 2;
// A window that stops drawing (hidden, minimised) does not keep a retired tree for long.
constexpr int kLongestWaitMs = 2000;

// Hides every node of the views' scenes; true when the tree holds a view.
bool HideScenes(const std::vector<QPointer<QObject>>& subtree) {
    bool any = false;
    for (const QPointer<QObject>& node : subtree) {
        if (!node || !node->inherits("QQuick3DViewport")) continue;
        auto* scene = qobject_cast<QQuick3DObject*>(node->property("scene").value<QObject*>());
        if (!scene) continue;
        any = true;
        for (QQuick3DObject* child : scene->childItems()) child->setProperty("visible", false);
    }
    return any;
}

// Deletes the tree once, after the frames or the longest wait, whichever comes first.
class Retirement : public QObject {
public:
    Retirement(QQuickWindow* window, std::vector<QPointer<QObject>> nodes)
        : QObject(window), nodes(std::move(nodes)) {
        connect(window, &QQuickWindow::afterRendering, this, &Retirement::Drawn, Qt::QueuedConnection);
        QTimer::singleShot(kLongestWaitMs, this, &Retirement::Finish);
    }

private:
    void Drawn() {
        if (++drawn == kFramesToDraw) Finish();
    }
    void Finish() {
        // The root first, which takes its QObject children; then the nodes only parented visually.
        for (QPointer<QObject>& node : nodes) delete node.data();
        nodes.clear();
        deleteLater();
    }

    std::vector<QPointer<QObject>> nodes;
    int drawn = 0;
};

}  // namespace

bool RetireViews(QObject* root, const std::vector<QPointer<QObject>>& subtree) {
    auto* item = qobject_cast<QQuickItem*>(root);
    QQuickWindow* window = item ? item->window() : nullptr;
    if (!window || !window->isExposed() || !HideScenes(subtree)) return false;
    // Out of its parent's way, behind everything, drawn one pixel large.
    item->setParentItem(window->contentItem());
    item->setParent(window->contentItem());
    item->setEnabled(false);
    item->setClip(true);
    item->setZ(-1e6);
    item->setPosition({0, 0});
    item->setSize({1, 1});
    new Retirement(window, subtree);
    return true;
}

}  // namespace engine
