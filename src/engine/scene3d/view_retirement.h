#pragma once
// Letting 3D views go without leaving their meshes behind in the renderer.
//
// Quick 3D keeps every uploaded mesh under the address of its render node, and lets go of it only while
// its view still draws. A view deleted at once leaves its meshes' entries behind, and a new mesh whose node
// later lands on one of those addresses is drawn as the old one: a second arena shows pieces of the first.
// So a tree with a view on a shown window is kept, out of sight and drawing none of its meshes, until the
// window has drawn twice more; then it is deleted.
#include <QPointer>
#include <vector>

class QObject;

namespace engine {

// Takes over the deletion of a dying tree (the root and then every node of its subtree) when it holds a
// 3D view on a shown window. False when it holds none, or its window draws nothing: delete it at once.
bool RetireViews(QObject* root, const std::vector<QPointer<QObject>>& subtree);

}  // namespace engine
