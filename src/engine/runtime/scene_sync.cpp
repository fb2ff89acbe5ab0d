#include "engine/runtime/scene_sync.h"

#include <QQuickWindow>
#include <QtQuick3D/QQuick3DObject>
#include <atomic>

namespace engine {
namespace {

// On a node that joined a scene or moved in one: the sync count while it is not drawn yet, an earlier one
// once it is. A template's inner nodes go with their root.
constexpr const char* kDrawnAfter = "engineDrawnAfterSync";

// Bumped on the render thread while the game's thread waits for the sync.
std::atomic<unsigned> syncs{0};

bool NotDrawnYet(const QQuick3DObject* node) {
    for (; node; node = node->parentItem()) {
        const QVariant at = node->property(kDrawnAfter);
        if (at.isValid()) return at.toUInt() == syncs.load();
    }
    return false;
}

bool Within(const QQuick3DObject* node, const QQuick3DObject* root) {
    for (; node; node = node->parentItem())
        if (node == root) return true;
    return false;
}

// The sync takes the nodes most lately queued first; a node is queued again when it changes parent. The
// parent goes to another node of the scene and straight back.
void QueueAgain(QQuick3DObject* parent, QQuick3DObject* formerParentOfChild) {
    QQuick3DObject* home = parent->parentItem();
    if (!home) return;
    QQuick3DObject* stand = home->parentItem();
    if (!stand && formerParentOfChild && !Within(formerParentOfChild, parent)) stand = formerParentOfChild;
    if (!stand) return;
    parent->setParentItem(stand);
    parent->setParentItem(home);
}

}  // namespace

void CountSceneSyncs(QQuickWindow* window) {
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window, [] { ++syncs; }, Qt::DirectConnection);
}

void PlaceUnder3D(QQuick3DObject* node, QQuick3DObject* parent) {
    QQuick3DObject* former = node->parentItem();
    const bool drawn = former && !NotDrawnYet(node);
    node->setParentItem(parent);
    if (drawn && NotDrawnYet(parent)) QueueAgain(parent, former);
    node->setProperty(kDrawnAfter, drawn ? syncs.load() - 1 : syncs.load());
}

}  // namespace engine
