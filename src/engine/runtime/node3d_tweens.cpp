// The 3D handle's one-line tweens: each names a property of the node and hands it to a kind of the timeline.
#include "engine/runtime/node3d.h"

namespace engine {

// World values at both ends: SetPosition reads the parent's pose on each write, so a value still
// lands on its world point when the parent has moved in between.
Property<QVector3D> Node3D::positionProperty() const {
    return Tweenable<QVector3D>(*this, "positionProperty", &Node3D::position, &Node3D::SetPosition);
}
Property<QVector3D> Node3D::localPositionProperty() const {
    return Tweenable<QVector3D>(*this, "localPositionProperty", &Node3D::localPosition,
                                &Node3D::SetLocalPosition);
}
// The start value comes from localEuler, which is derived from the quaternion and may differ from
// the angles last set, though it is the same orientation.
Property<QVector3D> Node3D::localEulerProperty() const {
    return Tweenable<QVector3D>(*this, "localEulerProperty", &Node3D::localEuler, &Node3D::SetLocalEuler);
}
Property<QVector3D> Node3D::scaleProperty() const {
    return Tweenable<QVector3D>(*this, "scaleProperty", &Node3D::localScale, &Node3D::SetLocalScale);
}

Tween Node3D::TweenPosition(QVector3D world, float seconds) const {
    return To(positionProperty(), world, seconds);
}
Tween Node3D::TweenLocalPosition(QVector3D local, float seconds) const {
    return To(localPositionProperty(), local, seconds);
}
Tween Node3D::TweenRotation(QVector3D euler, float seconds, RotateMode mode) const {
    return Rotate(localEulerProperty(), euler, seconds, mode);
}
Tween Node3D::TweenLocalRotation(const QQuaternion& rotation, float seconds) const {
    // Goes through the quaternion itself and not localEulerProperty, so no euler angles are
    // involved in reading or writing.
    return To(Tweenable<QQuaternion>(*this, "TweenLocalRotation", &Node3D::localRotation,
                                     &Node3D::SetLocalRotation),
              rotation, seconds);
}
Tween Node3D::TweenLookAt(QVector3D point, float seconds, QVector3D worldUp) const {
    auto rotation = Tweenable<QQuaternion>(*this, "TweenLookAt", &Node3D::rotation, &Node3D::SetRotation);
    // The lambda holds its own copy of the handle, since this one may be a temporary gone before
    // the tween asks for the position.
    return engine::LookAt(
        std::move(rotation), [self = *this] { return self.position(); }, point, seconds, worldUp);
}

}  // namespace engine
