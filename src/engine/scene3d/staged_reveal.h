#pragma once
// Opening a 3D view over a few frames.
//
// The first drawing of a model builds what the renderer needs for it (its buffers, its textures, the
// shaders of its material for the view's lights), and a whole arena's worth of it in one frame stalls the
// window for a third of a second on a software renderer. So a scene with views that opens on a shown
// window is left out of the drawing of the frame that wakes it (whose behaviours set the match up), and its
// views then draw their contents a batch a frame: what the views hold or are given in the scene's first
// frames waits at no opacity, which the renderer leaves out of its drawing, while the nodes stay active
// for the game. The shaders of a look not yet drawn (a material's kind, shaders, maps and switches) cost
// the most, so no batch brings more than one new look. An opening scene lies under the loading screens,
// which hide its batches.
class QObject;

namespace engine {

// Called as a scene's tree wakes, before its first frame. Does nothing for a window out of sight or a
// tree without views.
void RevealViewsInStages(QObject* root);

}  // namespace engine
