#pragma once
// A zoom on one board object for a moment of drama (a capture, a trap, a finish): the camera turns to
// look at it while its view narrows; the undo turns it back and restores the rig's pose and view.
#include <QVector3D>
#include <functional>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/node3d.h"

class CameraController;
class CameraController2d;
class CameraPositionFinder;

class CameraZoomController : public engine::Behaviour {
public:
    void CamZoomAt(const engine::Node3D& lookAtObject, float finalZoomVal, float zoomSpeed, bool zoom2dCam) {
        CamZoomAt(lookAtObject.position(), finalZoomVal, zoomSpeed, zoom2dCam);
    }
    // The same zoom on a world point.
    void CamZoomAt(QVector3D target, float finalZoomVal, float zoomSpeed, bool zoom2dCam);
    // `fromZoomVal` is not used: the zoom goes back from wherever the view is.
    void ResetCamZoom(float fromZoomVal, float zoomSpeed);

    // The swipe detector's switch, lent by the match.
    std::function<void(bool)> setSwipesEnabled;
    bool is2dzoomed = false;

protected:
    void Start() override;

private:
    void TweenFieldOfView(const engine::Camera& camera, float from, float to, float seconds);

    engine::Ref<CameraController> cameraController{this, "cameraController"};
    engine::Ref<CameraController2d> cameraController2d{this, "cameraController2d", engine::optional};
    engine::Ref<CameraPositionFinder> cameraPositionFinder{this, "cameraPositionFinder", engine::optional};
    engine::Camera _cam{this, "camera"};
    engine::Camera _cam2d{this, "camera2d", engine::optional};
    float _initZoomVal = 60;
};
