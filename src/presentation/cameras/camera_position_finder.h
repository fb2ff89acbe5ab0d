#pragma once
// The close-up for a human's move choice: the rig turns to look across the line between two of the
// human's warriors, moves over the point between them and widens or narrows its view with their
// distance; a reset brings back the pose and the view it had before.
#include <QVector3D>
#include <functional>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/node3d.h"
#include "presentation/cameras/close_up_framing.h"

class CameraController;
class CameraController2d;

class CameraPositionFinder : public engine::Behaviour {
public:
    // `warrior3` may be empty; when given, it is the focus.
    void WarriorsNearCaseCamView(const engine::Node3D& warrior1, const engine::Node3D& warrior2,
                                 const engine::Node3D& warrior3 = {});
    void Reset();
    // Where the 3D camera stands in the world, for what turns to face it.
    QVector3D CameraPosition() const { return cam ? cam.position() : QVector3D(); }

    // What the match lends the close-up: the swipe detector's switch, and the turn timer of the seat
    // whose warriors are framed.
    std::function<void(bool)> setSwipesEnabled;
    std::function<void(bool paused)> pauseTurnTimer;

    bool IsZoomedIn = false;
    bool isAnimationComplete = false;
    float _finalFieldOfView = 0;

protected:
    void Start() override;

private:
    void SetCamFieldOfView(float from);
    void TweenFieldOfView(float from, float to);
    void Swipes(bool on) const {
        if (setSwipesEnabled) setSwipesEnabled(on);
    }

    engine::Ref<CameraController> cameraController{this, "cameraController"};
    engine::Ref<CameraController2d> cameraController2d{this, "cameraController2d", engine::optional};
    engine::Camera cam{this, "camera"};
    engine::Camera cam2d{this, "camera2d", engine::optional};
    engine::Tuned<float> camSpeed{this, "camSpeed", 1.45f};
    CloseUpSettings settings;
    float _initFieldOfView = 60;
};
