#pragma once
// Quick 3D draws each node through a counterpart that the window makes at its next scene sync. When a node
// that is drawn already changes parent, the sync links its counterpart to the new parent's only if that one
// exists by the time the node's turn comes; a parent that joined the scene since the last sync may come
// later, and the node would go on being drawn in its old parent's frame, wherever it says it is. Such a
// parent is queued again, so that the sync makes it first.
class QQuick3DObject;
class QQuickWindow;

namespace engine {

// Counts the window's scene syncs: after one, every 3D node that was in sight has its counterpart.
void CountSceneSyncs(QQuickWindow* window);

// Puts a 3D node under another, keeping its local pose, so that it is drawn there from the next frame on.
void PlaceUnder3D(QQuick3DObject* node, QQuick3DObject* parent);

}  // namespace engine
