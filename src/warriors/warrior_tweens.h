#pragma once
// Tween properties over a 3D node's pose, owned by a behaviour's watch and found by the node's object, so
// that killing the tweens of a warrior's model node stops every move and turn that carries it.
#include <QQuaternion>
#include <QVector3D>

#include "engine/runtime/node3d.h"
#include "engine/time/tween.h"

namespace warrior_tweens {

inline engine::Property<QVector3D> Position(engine::Watch owner, const engine::Node3D& node) {
    return {std::move(owner), node.object(), [node] { return node.position(); },
            [node](const QVector3D& v) { node.SetPosition(v); }};
}
inline engine::Property<QVector3D> LocalPosition(engine::Watch owner, const engine::Node3D& node) {
    return {std::move(owner), node.object(), [node] { return node.localPosition(); },
            [node](const QVector3D& v) { node.SetLocalPosition(v); }};
}
inline engine::Property<QVector3D> LocalEuler(engine::Watch owner, const engine::Node3D& node) {
    return {std::move(owner), node.object(), [node] { return node.localEuler(); },
            [node](const QVector3D& v) { node.SetLocalEuler(v); }};
}
inline engine::Property<QVector3D> LocalScale(engine::Watch owner, const engine::Node3D& node) {
    return {std::move(owner), node.object(), [node] { return node.localScale(); },
            [node](const QVector3D& v) { node.SetLocalScale(v); }};
}
inline engine::Property<QQuaternion> Rotation(engine::Watch owner, const engine::Node3D& node) {
    return {std::move(owner), node.object(), [node] { return node.rotation(); },
            [node](const QQuaternion& v) { node.SetRotation(v); }};
}

// The rotation that looks from `from` to `to` about the vertical axis only.
inline QQuaternion YawTowards(QVector3D from, QVector3D to) {
    QVector3D d = to - from;
    d.setY(0);
    if (d.lengthSquared() < 1e-10f) return QQuaternion();
    return engine::LookRotation(d.normalized());
}

}  // namespace warrior_tweens
