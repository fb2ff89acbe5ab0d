/*
 * Start records the view that ResetCamZoom later returns to. CamZoomAt stops the rig, has it store
 * its pose and disables it before the camera turns by itself; ResetCamZoom enables the rig again
 * and sends it home. The 2D camera takes part only on request, and is2dzoomed remembers that, so
 * the reset moves it only if a zoom did.
 */
#include "presentation/cameras/camera_zoom_controller.h"

#include "engine/time/tween_value.h"
#include "presentation/cameras/camera_controller.h"
#include "presentation/cameras/camera_controller_2d.h"
#include "presentation/cameras/camera_position_finder.h"

ENGINE_BEHAVIOUR(CameraZoomController);

void CameraZoomController::Start() {
    _initZoomVal = _cam.fieldOfView();
}

void CameraZoomController::CamZoomAt(QVector3D target, float finalZoomVal, float zoomSpeed, bool zoom2dCam) {
    if (setSwipesEnabled) setSwipesEnabled(false);
    CameraController* rig = cameraController.get();
    rig->StopCameraMovment();
    // A zoom that follows another before the rig is home keeps the pose the first one stored.
    if (rig->isResetComplete) rig->SetNewStartPos();
    // This must follow the test above, which would otherwise never let the pose be stored.
    rig->isResetComplete = false;
    rig->SetEnabled(false);
    const float from = _cam.fieldOfView();
    _cam.TweenLookAt(target, zoomSpeed).Ease(engine::Ease::Linear);
    TweenFieldOfView(_cam, from, finalZoomVal, zoomSpeed);
    // While the 2D camera is already zoomed, a second zoom leaves it over the first target and
    // turns only the 3D one.
    if (zoom2dCam && !is2dzoomed && cameraController2d) {
        cameraController2d->ZoomCamera2d(target, zoomSpeed);
        if (_cam2d) TweenFieldOfView(_cam2d, from, finalZoomVal, zoomSpeed);
        is2dzoomed = true;
    }
}

void CameraZoomController::ResetCamZoom(float /*fromZoomVal*/, float zoomSpeed) {
    CameraController* rig = cameraController.get();
    rig->SetEnabled(true);
    rig->StopCameraMovment();
    const float from = _cam.fieldOfView();
    // The camera turns back to the rig's own view as the rig returns.
    _cam.TweenLocalRotation(QQuaternion(), zoomSpeed).Ease(engine::Ease::Linear);
    rig->RefreshInitialCamera(true);
    TweenFieldOfView(_cam, from, _initZoomVal, zoomSpeed);
    if (is2dzoomed) {
        if (cameraController2d) cameraController2d->RefreshInitialCamera(true);
        if (_cam2d) TweenFieldOfView(_cam2d, from, _initZoomVal, zoomSpeed);
        is2dzoomed = false;
    }
    // The rig has left any close-up too, so its flags are cleared; with isAnimationComplete still
    // set, the next close-up would return early without moving the cameras.
    if (CameraPositionFinder* closeUp = cameraPositionFinder.get()) {
        closeUp->IsZoomedIn = false;
        closeUp->isAnimationComplete = false;
    }
}

void CameraZoomController::TweenFieldOfView(const engine::Camera& camera, float from, float to,
                                            float seconds) {
    // The camera handle is captured by copy, because the tween runs on after this call and its
    // reference parameter are gone.
    engine::Value(watch(), from, to, seconds, [camera](float v) { camera.SetFieldOfView(v); });
}
