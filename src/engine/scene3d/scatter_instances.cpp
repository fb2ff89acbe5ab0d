/*
 * Rebuilds the list of placements when a property changes, and packs that list into the instance
 * table when Qt Quick 3D asks for it.
 */
#include "engine/scene3d/scatter_instances.h"

#include "engine/scene3d/colour_space.h"

namespace engine {

void ScatterInstances::Replace() {
    // Explicit points win: the scatter settings are kept but have no effect until the points are
    // emptied.
    if (points.isEmpty()) {
        placed = Scatter(settings);
    } else {
        placed.clear();
        for (const QVector3D& p : points) placed.push_back({p, 0, 1, Qt::white});
    }
    // Makes Qt Quick 3D fetch the buffer again; without it the old instances stay on screen.
    markDirty();
    Q_EMIT placementChanged();
}

QByteArray ScatterInstances::getInstanceBuffer(int* instanceCount) {
    QByteArray buffer;
    buffer.reserve(qsizetype(placed.size()) * qsizetype(sizeof(InstanceTableEntry)));
    for (const Placement& p : placed) {
        const QVector4D c = LinearColour(p.tint);
        // The shader multiplies vertex colours by this; both are linear there.
        const auto entry = calculateTableEntry(p.position, QVector3D(p.scale, p.scale, p.scale),
                                               {0, p.yaw, 0}, QColor::fromRgbF(c.x(), c.y(), c.z(), c.w()));
        buffer.append(reinterpret_cast<const char*>(&entry), sizeof(entry));
    }
    *instanceCount = int(placed.size());
    return buffer;
}

}  // namespace engine
