/*
 * Reads and writes a 3D node's pose through its Qt properties, converting between Qt's space and
 * the game's on the way. Local accessors use the node's own properties directly. World getters
 * read the scene transform, while world setters first make the value relative to the parent's
 * pose, since only local properties are written. The helpers and Reparent3D work wholly in Qt's
 * space, so ToQt comes before ToLocal or ToWorld, and FromQt after. Scale passes through
 * unconverted.
 */
#include "engine/runtime/node3d.h"

#include <QMatrix4x4>
#include <QQuickItem>
#include <QtMath>
#include <QtQuick3D/QQuick3DObject>

#include "engine/runtime/canvas.h"
#include "engine/runtime/lifecycle.h"
#include "engine/runtime/scene_sync.h"
#include "engine/runtime/world3d.h"

namespace engine {
namespace {

QQuick3DObject* AsNode3D(QObject* o) {
    if (auto* n = qobject_cast<QQuick3DObject*>(o)) return n;
    // A view's children live in its scene.
    if (o && o->inherits("QQuick3DViewport"))
        return qobject_cast<QQuick3DObject*>(o->property("scene").value<QObject*>());
    return nullptr;
}

QVector3D ScenePosition(QObject* o) {
    return o->property("scenePosition").value<QVector3D>();
}
QQuaternion SceneRotation(QObject* o) {
    return o->property("sceneRotation").value<QQuaternion>();
}
QVector3D SceneScale(QObject* o) {
    return o->property("sceneScale").value<QVector3D>();
}

// The parent's scene transform, identity at the top of a scene.
struct ParentPose {
    QVector3D position;
    QQuaternion rotation;
    QVector3D scale{1, 1, 1};
};

// ParentNode gives the view itself for a node at the top of its scene; a view has no
// scenePosition, so it gets the identity pose, as a null parent does.
ParentPose PoseOf(QObject* parent) {
    if (!parent || !parent->property("scenePosition").isValid()) return {};
    return {ScenePosition(parent), SceneRotation(parent), SceneScale(parent)};
}

// Undoes ToWorld step by step, so the order matters. With a parent at (10, 0, 0), unrotated and
// scaled by 2, world (14, 0, 0) becomes (4, 0, 0) / 2 = (2, 0, 0), and ToWorld gives 10 + 2 * 2 =
// 14 again. No component of the scale may be zero.
QVector3D ToLocal(const ParentPose& p, QVector3D world) {
    return p.rotation.inverted().rotatedVector(world - p.position) / p.scale;
}
QVector3D ToWorld(const ParentPose& p, QVector3D local) {
    return p.position + p.rotation.rotatedVector(local * p.scale);
}

}  // namespace

bool Reparent3D(QQuick3DObject* node, QObject* newParent, bool keepLocal) {
    QQuick3DObject* parent = AsNode3D(newParent);
    if (!parent) return false;
    // Read before the move: scene properties follow the parent, so afterwards they would already
    // give the pose under the new one.
    const QVector3D worldPos = ScenePosition(node), worldScale = SceneScale(node);
    const QQuaternion worldRot = SceneRotation(node);
    PlaceUnder3D(node, parent);
    if (keepLocal) return true;
    const ParentPose pose = PoseOf(parent);
    node->setProperty("position", ToLocal(pose, worldPos));
    node->setProperty("rotation", pose.rotation.inverted() * worldRot);
    node->setProperty("scale", worldScale / pose.scale);
    return true;
}

QVector3D Node3D::localPosition() const {
    return world3d::FromQt(positionProp.Read(Checked("localPosition")).value<QVector3D>());
}
void Node3D::SetLocalPosition(QVector3D position) const {
    positionProp.Write(Checked("SetLocalPosition"), world3d::ToQt(position));
}
QQuaternion Node3D::localRotation() const {
    return world3d::FromQt(rotationProp.Read(Checked("localRotation")).value<QQuaternion>());
}
void Node3D::SetLocalRotation(const QQuaternion& rotation) const {
    rotationProp.Write(Checked("SetLocalRotation"), world3d::ToQt(rotation.normalized()));
}
// Worked out from the quaternion, so whole turns are lost: (0, 370, 0) set reads back as about (0,
// 10, 0).
QVector3D Node3D::localEuler() const {
    return localRotation().toEulerAngles();
}
void Node3D::SetLocalEuler(QVector3D degrees) const {
    SetLocalRotation(QQuaternion::fromEulerAngles(degrees));
}
QVector3D Node3D::localScale() const {
    return scaleProp.Read(Checked("localScale")).value<QVector3D>();
}
void Node3D::SetLocalScale(QVector3D scale) const {
    scaleProp.Write(Checked("SetLocalScale"), scale);
}

QVector3D Node3D::position() const {
    QObject* o = Checked("position");
    return o ? world3d::FromQt(ScenePosition(o)) : QVector3D();
}
void Node3D::SetPosition(QVector3D world) const {
    if (QObject* o = Checked("SetPosition"))
        positionProp.Write(o, ToLocal(PoseOf(ParentNode(o)), world3d::ToQt(world)));
}
QQuaternion Node3D::rotation() const {
    QObject* o = Checked("rotation");
    return o ? world3d::FromQt(SceneRotation(o)) : QQuaternion();
}
void Node3D::SetRotation(const QQuaternion& world) const {
    // A world rotation is parent * local, so the parent's inverse must stand on the left.
    if (QObject* o = Checked("SetRotation"))
        rotationProp.Write(o, PoseOf(ParentNode(o)).rotation.inverted() * world3d::ToQt(world.normalized()));
}
QVector3D Node3D::forward() const {
    return rotation().rotatedVector(QVector3D(0, 0, 1));
}
QVector3D Node3D::up() const {
    return rotation().rotatedVector(QVector3D(0, 1, 0));
}
QVector3D Node3D::right() const {
    return rotation().rotatedVector(QVector3D(1, 0, 0));
}

void Node3D::LookAt(QVector3D target, QVector3D worldUp) const {
    const QVector3D dir = target - position();
    // A target closer than about 1e-6 gives no direction, so the rotation stays as it was.
    if (dir.lengthSquared() < 1e-12f) return;
    // In the game's left-handed world, forward is +z; the rotation is built there and converted once.
    const QVector3D f = dir.normalized();
    QVector3D r = QVector3D::crossProduct(worldUp, f);
    // Looking along worldUp leaves no sideways axis, so z stands in for it. Straight up, f = (0,
    // 1, 0) gives r = (-1, 0, 0) and then u = (0, 0, 1).
    if (r.lengthSquared() < 1e-12f) r = QVector3D::crossProduct(QVector3D(0, 0, 1), f);
    r.normalize();
    const QVector3D u = QVector3D::crossProduct(f, r);
    SetRotation(QQuaternion::fromAxes(r, u, f));
}

QVector3D Node3D::TransformPoint(QVector3D local) const {
    QObject* o = Checked("TransformPoint");
    if (!o) return local;
    return world3d::FromQt(
        ToWorld({ScenePosition(o), SceneRotation(o), SceneScale(o)}, world3d::ToQt(local)));
}
QVector3D Node3D::InverseTransformPoint(QVector3D world) const {
    QObject* o = Checked("InverseTransformPoint");
    if (!o) return world;
    return world3d::FromQt(
        ToLocal({ScenePosition(o), SceneRotation(o), SceneScale(o)}, world3d::ToQt(world)));
}

Node3D Node3D::parent() const {
    QObject* o = target.data();
    QObject* p = o ? ParentNode(o) : nullptr;
    // For a top-level node p is the view, a 2D item, so the handle returned is empty.
    return Node3D(Node(qobject_cast<QQuick3DObject*>(p) ? p : nullptr));
}

}  // namespace engine
