/*
 * Turns a camera's settings into matrices: ReadCamera copies the pose and lens off a Quick 3D
 * camera by property name, and CameraLens::Projection builds the projection from such a lens.
 */
#include "engine/scene3d/camera.h"

#include <QObject>
#include <QQuaternion>
#include <QVariant>

namespace engine {

QMatrix4x4 CameraLens::Projection(float aspect) const {
    QMatrix4x4 m;
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect;
        m.ortho(-w, w, -h, h, clipNear, clipFar);
    } else {
        m.perspective(fieldOfView, aspect, clipNear, clipFar);
    }
    return m;
}

CameraPose ReadCamera(const QObject* camera, float viewHeightPixels) {
    CameraPose pose;
    if (!camera) return pose;
    // Scene position and rotation already hold every parent's transform.
    pose.world.translate(camera->property("scenePosition").value<QVector3D>());
    pose.world.rotate(camera->property("sceneRotation").value<QQuaternion>());
    pose.lens.clipNear = camera->property("clipNear").toFloat();
    pose.lens.clipFar = camera->property("clipFar").toFloat();
    const QVariant magnification = camera->property("verticalMagnification");
    // The property's presence tells the two kinds apart: property() returns an invalid variant for
    // a name the camera lacks.
    pose.lens.orthographic = magnification.isValid();
    // Inverts CameraLens::Magnification: 800 pixels at magnification 80 give 800 / (2 * 80) = 5.
    // The floor of 1e-6 prevents division by zero.
    if (pose.lens.orthographic)
        pose.lens.orthographicSize = viewHeightPixels / (2 * std::max(magnification.toFloat(), 1e-6f));
    else
        pose.lens.fieldOfView = camera->property("fieldOfView").toFloat();
    return pose;
}

}  // namespace engine
