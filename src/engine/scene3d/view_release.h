#pragma once
// Letting 3D views go without leaving their meshes behind in the renderer.
//
// Quick 3D keeps every uploaded mesh under the address of its render node, and lets go of it only while
// the views that used it still draw: a mesh that a drawing of each of those views no longer uses is released
// at the end of that drawing. A view deleted with its meshes leaves their entries behind, and a new mesh
// whose node later lands on one of those addresses is drawn as the old one: a second arena shows pieces of
// the first. So before a tree with a view on a shown window is deleted, its scenes are hidden and the window
// draws once; and after it, the window draws once more, so that the renderer does not count the next
// meshes it meets against the dead view, which would never let go of them (unless the renderer itself
// ends then, with all it counted).
#include <QPointer>
#include <vector>

class QObject;
class QQuickWindow;

namespace engine {

// Called with a dying tree (its root first) whose behaviours are gone. A tree without a view that draws is
// left to the caller to delete at once (false). One with such a view is taken (true) and goes over the next
// frames, each step a frame of its own, so that no frame stalls on all of it: its views' scenes are hidden
// at once; at the start of the next frame, once the window has drawn them empty, the tree is deleted; at the
// start of the one after, once the window has drawn without it, the renderer restarts if that was its last
// view. A step whose drawing the window has not made yet makes it itself.
bool DeleteViewTreeOverFrames(std::vector<QPointer<QObject>> subtree);

// Whether the node is the root of a tree that DeleteViewTreeOverFrames has yet to delete.
bool AwaitsDeletion(const QObject* root);

// The first shaders that a process builds cost several times any later ones: the shader compiler sets up
// its built-in tables then, once for the process (some tens of milliseconds of a software-drawn frame, and
// some megabytes that it keeps). So they are built once, by the window's bare view, in the frame before the
// first tree with views wakes, under what covers a loading scene, rather than in the first frame that draws
// the tree, which has shaders of its own to build. Called with a made tree before it wakes; returns whether
// the window's next drawing builds them, in which case the tree should wake a frame later.
bool BuildFirstShadersBeforeWaking(QObject* root);

// The renderer never lets go of what a window's first 3D drawing uploaded, so that drawing is a bare view's
// of the window's own, which stays under all the window shows while it shows views. Called when the window
// is first in sight.
void StartViewRenderer(QQuickWindow* window);

// The window's 3D renderer also keeps, for as long as it lives, the bindings and pipeline states of every
// model it ever drew: some tens of megabytes for each arena opened. So when a dying tree took the window's
// last view but the bare one, the bare view goes too, which ends the renderer, and a fresh one starts; the
// window's 2D renderer lets go of its cached buffers and pipelines too. Returns whether it restarted.
bool RestartViewRendererWhenIdle(QQuickWindow* window);

// How many renderers StartViewRenderer has started in this process.
int ViewRendererStarts();
// Whether this process has had its first shaders built.
bool FirstShadersBuilt();

}  // namespace engine
