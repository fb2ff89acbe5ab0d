#pragma once
// Letting 3D views go without leaving their meshes behind in the renderer.
//
// Quick 3D keeps every uploaded mesh under the address of its render node, and lets go of it only while
// its view still draws: a mesh that a drawing of the view no longer uses is released at the end of that
// drawing. A view deleted with its meshes leaves their entries behind, and a new mesh whose node later
// lands on one of those addresses is drawn as the old one: a second arena shows pieces of the first. So
// before a tree with a view on a shown window is deleted, its scenes are hidden and the window draws once.
#include <QPointer>
#include <vector>

class QObject;

namespace engine {

// Called with a dying tree (its root first) just before it is deleted.
void ReleaseViewMeshes(const std::vector<QPointer<QObject>>& subtree);

}  // namespace engine
