#include "presentation/cameras/camera_controller.h"

#include <cmath>

#include "core/event_manager.h"
#include "engine/core/clock.h"
#include "engine/time/delay.h"
#include "presentation/cameras/camera_position_finder.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(CameraController);

namespace {

// Euler angles each in 0..360, as the rig's stored pose keeps them.
QVector3D Wrapped(QVector3D euler) {
    const auto wrap = [](float a) { return a - 360 * std::floor(a / 360); };
    return {wrap(euler.x()), wrap(euler.y()), wrap(euler.z())};
}

}  // namespace

void CameraController::Start() {
    newStartPos = _3dCampos;
    newStartRot = _3dCamRot;
}

void CameraController::OnEnable() {
    EventManager::SetInitialCamera.Subscribe(this, &CameraController::RefreshInitialCamera);
    EventManager::OnDiceValue6Event.Subscribe(this, &CameraController::CameraShake);
}

void CameraController::OnDisable() {
    EventManager::SetInitialCamera.Unsubscribe(this, &CameraController::RefreshInitialCamera);
    EventManager::OnDiceValue6Event.Unsubscribe(this, &CameraController::CameraShake);
}

void CameraController::RefreshInitialCamera(bool /*isAnimate*/) {
    const QVector3D rot = newStartRot, pos = newStartPos;
    // The stored pose is in world space; the rig turns towards it in its holder's frame, so that a turned
    // holder does not swing it round the board on the way.
    rig().TweenRotation(LocalEuler(rot), kReturnSeconds).Id(this).OnComplete([this, rot] {
        rig().SetRotation(QQuaternion::fromEulerAngles(rot));
    });
    rig().TweenPosition(pos, kReturnSeconds).Id(this).OnComplete([this, pos] {
        isResetComplete = true;
        rig().SetPosition(pos);
        if (auto* closeUp = Get<CameraPositionFinder>()) closeUp->isAnimationComplete = false;
        // The rig holds still a moment after arriving, in real time, before swipes turn it again.
        engine::Delay(0.25f, [this] { isStopped = false; }, {.owner = watch()});
    });
}

void CameraController::CameraShake(float duration, float strength, int vibrato, float randomness) {
    _camera.TweenShakePosition(QVector3D(strength, strength, strength), duration, vibrato, randomness);
}

void CameraController::SetNewStartPos() {
    newStartPos = rig().position();
    newStartRot = Wrapped(rig().rotation().toEulerAngles());
    if (positionTracker) positionTracker.SetParent(engine::Node3D());
}

void CameraController::StopCam(QVector3D /*direction*/) {
    if (CameraToggled() || isStopped) return;
    // A slow-down run with nothing to drive: the rig stops where the last step left it.
    stopTween = engine::Value(watch(), float(stopSpeed), 0.0f, stopDuration, [](float) {});
}

void CameraController::StopCameraMovment() {
    isStopped = true;
    engine::KillTweens(this);
    stopTween.Kill();
}

QVector3D CameraController::LocalEuler(QVector3D world) const {
    const engine::Node3D holder = rig().parent();
    if (!holder) return world;
    return (holder.rotation().inverted() * QQuaternion::fromEulerAngles(world)).toEulerAngles();
}

bool CameraController::CameraToggled() {
    const UserInterface* ui = UserInterface::instance();
    return ui && ui->runTimeData() && ui->runTimeData()->isCameraToggled;
}

float CameraController::Yaw() const {
    const float yaw = rig().localEuler().y();
    return yaw - 360 * std::floor(yaw / 360);
}

void CameraController::Swivel(SwivelDirection direction) {
    if (CameraToggled()) return;
    if (positionTracker) positionTracker.SetParent(_camera);
    _camera.TweenLocalRotation(QQuaternion(), 0.1f);
    if (!CanSwivel(direction, Yaw(), isStopped, {maxRightSwivelAngle, maxLeftSwivelAngle})) return;
    const float step = SwivelStep(direction, rotateSpeed, float(engine::clock().DeltaTime()));
    const QVector3D target = rig().localEuler() + QVector3D(0, step, 0);
    engine::Value(watch(), 0.0f, 1.0f, 0.1f,
                  [this, from = rig().localEuler(), target](float t) {
                      rig().SetLocalEuler(from + (target - from) * t);
                      EventManager::SetIndicatorPositionEventCaller();
                  })
        .Ease(engine::Ease::Linear)
        .Id(this)
        .OnComplete([this] { StopCam({}); });
}
