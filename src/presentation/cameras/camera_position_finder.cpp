/*
 * Runs the close-up as three parallel tweens of camSpeed seconds: the rig's position, its yaw and
 * the field of view, with the 2D camera following when there is one. The framing is computed
 * first, and the turn is derived from it and the rig's present yaw. isAnimationComplete is set
 * when the move ends and cleared by Reset; while it is set, a further request only sends the
 * indicator event and leaves the cameras alone.
 */
#include "presentation/cameras/camera_position_finder.h"

#include "core/event_manager.h"
#include "engine/time/tween_value.h"
#include "presentation/cameras/camera_controller.h"
#include "presentation/cameras/camera_controller_2d.h"

ENGINE_BEHAVIOUR(CameraPositionFinder);

void CameraPositionFinder::Start() {
    _initFieldOfView = cam.fieldOfView();
}

void CameraPositionFinder::WarriorsNearCaseCamView(const engine::Node3D& warrior1,
                                                   const engine::Node3D& warrior2,
                                                   const engine::Node3D& warrior3) {
    if (isAnimationComplete) {
        EventManager::SetIndicatorPositionEventCaller();
        return;
    }
    const QVector3D third = warrior3 ? warrior3.position() : QVector3D();
    const CloseUpFrame frame =
        FrameWarriors(warrior1.position(), warrior2.position(), warrior3 ? &third : nullptr);
    _finalFieldOfView = frame.fieldOfView;
    CameraController* rig = cameraController.get();
    // The turn is relative: a rig at yaw 170 with an offset of 20 turns by 180 - 170 + 20 = 30
    // degrees and ends at 200.
    const float turn = CloseUpTurn(rig->Yaw(), frame);
    // Swipes and the turn timer are held here and given back in the completion callback of the
    // move below.
    Swipes(false);
    if (pauseTurnTimer) pauseTurnTimer(true);
    rig->rig().TweenPosition(frame.focus, camSpeed).Id(rig).OnComplete([this] {
        EventManager::SetIndicatorPositionEventCaller();
        Swipes(true);
        isAnimationComplete = true;
        if (pauseTurnTimer) pauseTurnTimer(false);
    });
    const QVector3D from = rig->rig().localEuler();
    // Each step writes the starting angles plus a share of the turn, so no rounding error builds
    // up from frame to frame.
    engine::Value(watch(), 0.0f, 1.0f, camSpeed,
                  [rig, from, turn](float t) { rig->rig().SetLocalEuler(from + QVector3D(0, turn * t, 0)); })
        .Ease(engine::Ease::Linear)
        .Id(rig);
    SetCamFieldOfView(cam.fieldOfView());
    if (cameraController2d) cameraController2d->ZoomCamera2d(frame.focus, camSpeed);
}

// The pose stored here is the one before the close-up: its moves have not begun to show yet.
void CameraPositionFinder::SetCamFieldOfView(float from) {
    cameraController->SetNewStartPos();
    TweenFieldOfView(from, _finalFieldOfView);
    IsZoomedIn = true;
}

void CameraPositionFinder::Reset() {
    const float from = cam.fieldOfView();
    cameraController->RefreshInitialCamera(true);
    if (cameraController2d) cameraController2d->RefreshInitialCamera(true);
    TweenFieldOfView(from, _initFieldOfView);
    isAnimationComplete = false;
    IsZoomedIn = false;
}

void CameraPositionFinder::TweenFieldOfView(float from, float to) {
    engine::Value(watch(), from, to, camSpeed, [this](float v) {
        cam.SetFieldOfView(v);
        if (cam2d) cam2d.SetFieldOfView(v);
    });
}
