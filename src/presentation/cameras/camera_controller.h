#pragma once
// The 3D camera rig of a match: it returns to its start pose when asked, shakes its camera on request and
// swivels about its vertical axis one step per swipe, inside its limits. The close-ups move it too and
// store the pose it returns to.
#include <QVector3D>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/node3d.h"
#include "engine/time/tween.h"
#include "engine/time/tween_value.h"
#include "presentation/cameras/swivel.h"

class CameraController : public engine::Behaviour {
public:
    // Back to newStartPos / newStartRot in 1.45 s, whatever `isAnimate` says.
    void RefreshInitialCamera(bool isAnimate);
    // Shakes the camera (not the rig), fading out.
    void CameraShake(float duration, float strength, int vibrato, float randomness);
    // The rig's current world pose becomes the pose to return to.
    void SetNewStartPos();
    void RotateCameraRight() { Swivel(SwivelDirection::Right); }
    void RotateCameraLeft() { Swivel(SwivelDirection::Left); }
    void StopCam(QVector3D direction);
    // Stops every move of the rig and keeps it still until its next return.
    void StopCameraMovment();

    bool isResetComplete = false;
    bool isStopped = false;
    QVector3D newStartPos, newStartRot;
    static constexpr float kReturnSeconds = 1.45f;

    engine::Node3D rig() const { return engine::Node3D(node()); }
    // The rig's local yaw in 0..360 (the node reads it in -180..180).
    float Yaw() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Swivel(SwivelDirection direction);
    // A world rotation as the rig's local one under its holder.
    QVector3D LocalEuler(QVector3D world) const;
    static bool CameraToggled();

    engine::Node3D _camera{this, "camera"};
    engine::Node3D positionTracker{this, "positionTracker", engine::optional};
    engine::Tuned<float> maxRightSwivelAngle{this, "maxRightSwivelAngle", 145};
    engine::Tuned<float> maxLeftSwivelAngle{this, "maxLeftSwivelAngle", 215};
    engine::Tuned<float> rotateSpeed{this, "rotateSpeed", 240};
    engine::Tuned<float> stopDuration{this, "stopDuration", 0.35f};
    engine::Tuned<float> stopSpeed{this, "stopSpeed", 50};
    engine::Tuned<QVector3D> _3dCampos{this, "cameraPosition", QVector3D(-0.6f, -0.5f, 0.13f)};
    engine::Tuned<QVector3D> _3dCamRot{this, "cameraRotation", QVector3D(50, 160, 0)};
    engine::Tween stopTween;
};
