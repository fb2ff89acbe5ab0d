/*
 * Raises the 2D camera to its zoom height on Awake, then pans it to a target or returns it to the
 * stored start on request.
 */
#include "presentation/cameras/camera_controller_2d.h"

#include "core/event_manager.h"

ENGINE_BEHAVIOUR(CameraController2d);

// The start is stored before the camera is raised, so a return goes to where it was made.
void CameraController2d::Awake() {
    StartPos = self().position();
    QVector3D raised = self().localPosition();
    raised.setY(initalZoom);
    self().TweenLocalPosition(raised, 0);
}

void CameraController2d::OnEnable() {
    EventManager::SetInitialCamera.Subscribe(this, &CameraController2d::RefreshInitialCamera);
}

void CameraController2d::OnDisable() {
    EventManager::SetInitialCamera.Unsubscribe(this, &CameraController2d::RefreshInitialCamera);
}

void CameraController2d::RefreshInitialCamera(bool isAnimate) {
    const QVector3D start = StartPos;
    // Without animation the tween lasts 0 s; the final set puts the camera exactly on the start.
    self().TweenPosition(start, isAnimate ? 1 : 0).OnComplete([this, start] { self().SetPosition(start); });
}

void CameraController2d::ZoomCamera2d(QVector3D lookAtObject, float zoomSpeed) {
    const QVector3D at = self().position();
    // Height is kept, so the camera only pans: from (0, 12, 0), a target at (3, 1, 5) gives (3,
    // 12, 5). zoomSpeed is passed as the duration, so a larger value is slower.
    self().TweenPosition({lookAtObject.x(), at.y(), lookAtObject.z()}, zoomSpeed);
}
