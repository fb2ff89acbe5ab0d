#pragma once
// The one place where the game's 3D conventions meet Qt Quick 3D's. The game's world is left-handed with
// z forward; Qt's is right-handed with z towards the viewer. Mirroring z maps one onto the other: points
// negate z, and rotations keep w and z and negate x and y.
#include <QQuaternion>
#include <QVector3D>

class QObject;
class QQuick3DObject;

namespace engine::world3d {

inline QVector3D ToQt(QVector3D p) {
    return {p.x(), p.y(), -p.z()};
}
inline QVector3D FromQt(QVector3D p) {
    return ToQt(p);
}
inline QQuaternion ToQt(const QQuaternion& q) {
    return {q.scalar(), -q.x(), -q.y(), q.z()};
}
inline QQuaternion FromQt(const QQuaternion& q) {
    return ToQt(q);
}

}  // namespace engine::world3d

namespace engine {
// Moves a 3D node under another 3D node (or a view's scene), keeping its world pose unless keepLocal.
// False when the new parent cannot hold a 3D node.
bool Reparent3D(QQuick3DObject* node, QObject* newParent, bool keepLocal);
}  // namespace engine
