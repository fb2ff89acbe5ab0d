#pragma once
// Camera helpers: what a camera sees, read from a Quick 3D camera by its properties, so that picking and
// placing things over the 3D view use the very numbers the renderer uses.
#include <QMatrix4x4>
#include <QVector3D>

class QObject;

namespace engine {

// What a camera sees, as its Quick 3D counterpart takes it.
struct CameraLens {
    bool orthographic = false;
    float fieldOfView = 60;      // degrees, vertical (perspective)
    float orthographicSize = 5;  // half the view's height in scene units (orthographic)
    float clipNear = 0.1f, clipFar = 1000;

    QMatrix4x4 Projection(float aspect) const;
    // The magnification a Quick 3D orthographic camera needs to show orthographicSize in a view this tall.
    float Magnification(float viewHeightPixels) const { return viewHeightPixels / (2 * orthographicSize); }
};

// A camera's lens and its place in the scene, from a PerspectiveCamera or a SizedOrthoCamera.
struct CameraPose {
    CameraLens lens;
    QMatrix4x4 world;
};
CameraPose ReadCamera(const QObject* camera, float viewHeightPixels);

}  // namespace engine
