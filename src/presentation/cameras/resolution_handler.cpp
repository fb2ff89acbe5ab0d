/*
 * Reads the canvas size and writes one of the two fitted values to the node it sits on; the mode
 * flag decides which, and the other width setting is then ignored.
 */
#include "presentation/cameras/resolution_handler.h"

#include "engine/runtime/canvas.h"
#include "presentation/cameras/camera_fitting.h"

ENGINE_BEHAVIOUR(ResolutionHandler);

void ResolutionHandler::Start() {
    const QSizeF screen = engine::CurrentCanvas().size;
    const engine::Camera camera(node());
    if (isPrespectiveView) {
        camera.SetFieldOfView(
            VerticalFieldOfView(horizontalFoV, float(screen.width()), float(screen.height())));
    } else {
        engine::Handle(node()).Set(
            "orthographicSize", OrthographicSize(sceneWidth, float(screen.width()), float(screen.height())));
    }
}
