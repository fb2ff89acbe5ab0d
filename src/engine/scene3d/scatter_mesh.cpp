/*
 * Merges a form's copies into one mesh: new points or settings recompute the placements through
 * Replace, while a new or changed form keeps them and only rebuilds.
 */
#include "engine/scene3d/scatter_mesh.h"

namespace engine {

void ScatterMesh::setForm(KitGeometry* v) {
    if (shape == v) return;
    if (shape) disconnect(shape, nullptr, this, nullptr);
    shape = v;
    if (shape) {
        shape->DrawnThroughOthers();
        connect(shape, &KitGeometry::meshChanged, this, &ScatterMesh::Rebuild);
    }
    Rebuild();
}

void ScatterMesh::Replace() {
    // Given points win over scattering, at no turn, unit scale and no tint.
    if (given.isEmpty()) {
        placed = Scatter(settings);
    } else {
        placed.clear();
        for (const QVector3D& p : given) placed.push_back({p, 0, 1, Qt::white});
    }
    Rebuild();
}

MeshData ScatterMesh::Make() const {
    MeshData all;
    if (!shape) return all;
    const MeshData& one = shape->Mesh();
    for (const Placement& p : placed) {
        QMatrix4x4 m;
        m.translate(p.position);
        m.rotate(p.yaw, 0, 1, 0);
        m.scale(p.scale);
        // Taken before Append so the tint starts at this copy's colours: with 24 per form, the
        // third starts at 48.
        const size_t first = all.colours.size();
        all.Append(one, m);
        if (p.tint != Qt::white) all.Tint(p.tint, first);
    }
    return all;
}

}  // namespace engine
