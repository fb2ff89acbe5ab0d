#pragma once
// Handles on 3D nodes, in the game's world: left-handed, y up, z forward, rotations as quaternions or as
// euler angles in degrees (applied z, then x, then y). Qt Quick 3D is right-handed with z towards the
// viewer; the conversion lives in world3d.h and nowhere else. A board cell's local up is -z.
#include <QColor>
#include <QQuaternion>
#include <QVector2D>
#include <QVector3D>
#include <vector>

#include "engine/runtime/handle.h"
#include "engine/runtime/punch_and_shake.h"
#include "engine/scene3d/ray_test.h"

namespace engine {

class Node3D : public Handle, public PunchAndShake<Node3D, QVector3D, QVector3D, QVector3D> {
public:
    using Handle::Handle;

    QVector3D localPosition() const;
    void SetLocalPosition(QVector3D position) const;
    QQuaternion localRotation() const;
    void SetLocalRotation(const QQuaternion& rotation) const;
    QVector3D localEuler() const;
    void SetLocalEuler(QVector3D degrees) const;
    QVector3D localScale() const;
    void SetLocalScale(QVector3D scale) const;

    QVector3D position() const;
    void SetPosition(QVector3D world) const;
    QQuaternion rotation() const;
    void SetRotation(const QQuaternion& world) const;

    // The node's axes in the world.
    QVector3D forward() const;
    QVector3D up() const;
    QVector3D right() const;
    // Turns the node so that its forward points at the target, with its up towards worldUp.
    void LookAt(QVector3D target, QVector3D worldUp = QVector3D(0, 1, 0)) const;

    // World and local points.
    QVector3D TransformPoint(QVector3D local) const;
    QVector3D InverseTransformPoint(QVector3D world) const;

    Node3D parent() const;
    // Keeps the world pose unless keepLocal is set.
    void SetParent(const Node3D& parent, bool keepLocal = false) const {
        node().SetParent(parent.node(), keepLocal);
    }

    // Tweens in one line, owned by the node (they die silently with it), in the game's world.
    Tween TweenPosition(QVector3D world, float seconds) const;
    Tween TweenLocalPosition(QVector3D local, float seconds) const;
    // Local euler angles in degrees; Beyond360 turns the whole difference (0 to 720: twice).
    Tween TweenRotation(QVector3D euler, float seconds, RotateMode mode = RotateMode::Shortest) const;
    Tween TweenLocalRotation(const QQuaternion& rotation, float seconds) const;
    // Punches and shakes (PunchAndShake) move the local position, the scale and the local euler angles.
    // Turns to face a world point, from wherever the node is when the tween begins.
    Tween TweenLookAt(QVector3D point, float seconds, QVector3D worldUp = QVector3D(0, 1, 0)) const;

    Property<QVector3D> positionProperty() const;
    Property<QVector3D> localPositionProperty() const;
    Property<QVector3D> localEulerProperty() const;
    Property<QVector3D> scaleProperty() const;

private:
    friend class PunchAndShake<Node3D, QVector3D, QVector3D, QVector3D>;
    Property<QVector3D> punchedPosition() const { return localPositionProperty(); }
    Property<QVector3D> punchedScale() const { return scaleProperty(); }
    Property<QVector3D> punchedRotation() const { return localEulerProperty(); }

    Prop positionProp{"position"}, rotationProp{"rotation"}, scaleProp{"scale"};
};

class Camera : public Node3D {
public:
    using Node3D::Node3D;
    bool orthographic() const;
    float fieldOfView() const;
    void SetFieldOfView(float degrees) const;
    // A world point to the canvas (units, y up) through the view that shows this camera; z is its depth in
    // front of the camera (negative behind).
    QVector3D WorldToCanvas(QVector3D world) const;
    // The ray from the camera through a canvas point, in the game's world.
    Ray CanvasRay(QVector2D canvasPoint) const;
    // What the ray through a canvas point hits, nearest first. The targets are placed as Quick 3D
    // places them (their scene transforms); the hits' points and normals come back in the game's world.
    std::vector<RayHit> Pick(QVector2D canvasPoint, const std::vector<PickTarget>& targets) const;
};

class Light : public Node3D {
public:
    using Node3D::Node3D;
};

// A material of a template (a ToyMaterial, say), which models can share: its values by the names that
// shaders give them ("_BaseMap", "_EmissionColor").
class Material : public Handle {
public:
    using Handle::Handle;
    void SetValue(const char* name, const QVariant& value) const;
    QVariant value(const char* name) const;
};

// A model: its material values by name (on every material of the model unless an index is given), and
// its materials themselves.
class MeshView : public Node3D {
public:
    using Node3D::Node3D;
    void SetMaterialValue(const char* name, const QVariant& value, int material = -1) const;
    QVariant materialValue(const char* name, int material = 0) const;
    int materialCount() const;
    // Dresses the model in a material: in place of the one at the index, or of all it has when none is
    // given. The material is shared, not copied: a later value set on it shows on every model it dresses.
    void SetMaterial(const Material& material, int index = -1) const;
    Material material(int index = 0) const;
};

}  // namespace engine
