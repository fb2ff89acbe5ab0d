/*
 * Builds and combines meshes held as parallel arrays, where one index picks a vertex's position,
 * normal, colour and texture coordinate. AddVertex grows all four together, and AddQuad and Append
 * number their triangles from the index where their new vertices start. Append fills in missing
 * texture coordinates with zeros, but needs a normal and a colour for each position.
 */
#include "engine/scene3d/mesh_data.h"

#include <algorithm>

namespace engine {

void Bounds::Add(const QVector3D& p) {
    // A new Bounds is inside out (min 1e30, max -1e30), so the first point sets both corners.
    min = QVector3D(std::min(min.x(), p.x()), std::min(min.y(), p.y()), std::min(min.z(), p.z()));
    max = QVector3D(std::max(max.x(), p.x()), std::max(max.y(), p.y()), std::max(max.z(), p.z()));
}

Bounds MeshData::ComputeBounds() const {
    Bounds bounds;
    for (const QVector3D& p : positions) bounds.Add(p);
    return bounds;
}

uint32_t MeshData::AddVertex(const QVector3D& position, const QVector3D& normal, const QColor& colour,
                             QVector2D uv) {
    positions.push_back(position);
    normals.push_back(normal);
    colours.push_back(colour);
    uvs.push_back(uv);
    return uint32_t(positions.size() - 1);
}

void MeshData::AddQuad(const QVector3D& a, const QVector3D& b, const QVector3D& c, const QVector3D& d,
                       const QColor& colour) {
    // The normal comes from a, b and c alone, so d should lie in their plane for the shading to
    // fit.
    const QVector3D n = QVector3D::normal(a, b, c);
    const uint32_t i = AddVertex(a, n, colour);
    AddVertex(b, n, colour);
    AddVertex(c, n, colour);
    AddVertex(d, n, colour);
    // The triangles share the diagonal a to c: with i = 4 they are 4, 5, 6 and 4, 6, 7.
    AddTriangle(i, i + 1, i + 2);
    AddTriangle(i, i + 2, i + 3);
}

void MeshData::Append(const MeshData& other, const QMatrix4x4& transform) {
    // Must be taken before any vertex is added: after 3 existing vertices, the other mesh's index
    // 2 becomes 5.
    const uint32_t base = uint32_t(positions.size());
    const size_t total = positions.size() + other.positions.size();
    positions.reserve(total), normals.reserve(total), colours.reserve(total), uvs.reserve(total);
    indices.reserve(indices.size() + other.indices.size());
    // Unplaced (the usual case for a merged part), the vertices are copied as they are.
    if (transform.isIdentity()) {
        positions.insert(positions.end(), other.positions.begin(), other.positions.end());
        for (const QVector3D& n : other.normals) normals.push_back(n.normalized());
        colours.insert(colours.end(), other.colours.begin(), other.colours.end());
        for (size_t i = 0; i < other.positions.size(); ++i)
            uvs.push_back(i < other.uvs.size() ? other.uvs[i] : QVector2D());
        for (uint32_t index : other.indices) indices.push_back(index + base);
        return;
    }
    // The inverse transpose keeps normals square to their surface under uneven scale: scale (2, 1,
    // 1) turns (1, 1, 0) into (0.5, 1, 0), which is then normalised.
    const QMatrix3x3 normalMatrix = transform.normalMatrix();
    for (size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(transform.map(other.positions[i]));
        const float* m = normalMatrix.constData();  // column-major
        const QVector3D n = other.normals[i];
        normals.push_back(QVector3D(m[0] * n.x() + m[3] * n.y() + m[6] * n.z(),
                                    m[1] * n.x() + m[4] * n.y() + m[7] * n.z(),
                                    m[2] * n.x() + m[5] * n.y() + m[8] * n.z())
                              .normalized());
        colours.push_back(other.colours[i]);
        uvs.push_back(i < other.uvs.size() ? other.uvs[i] : QVector2D());
    }
    // A mirroring transform turns the triangles inside out unless their winding is flipped too.
    const bool mirrored = transform.determinant() < 0;
    for (size_t t = 0; t + 2 < other.indices.size(); t += 3) {
        const uint32_t a = other.indices[t] + base, b = other.indices[t + 1] + base,
                       c = other.indices[t + 2] + base;
        mirrored ? AddTriangle(a, c, b) : AddTriangle(a, b, c);
    }
}

void MeshData::Tint(const QColor& factor, size_t first) {
    // Starting at first lets a caller note the vertex count, append a part and tint that part
    // only.
    for (size_t i = first; i < colours.size(); ++i) {
        QColor& c = colours[i];
        c.setRgbF(c.redF() * factor.redF(), c.greenF() * factor.greenF(), c.blueF() * factor.blueF(),
                  c.alphaF() * factor.alphaF());
    }
}

void MeshData::ProjectUVsFromAbove() {
    const Bounds bounds = ComputeBounds();
    const QVector3D size = bounds.Size();
    // The floor avoids dividing by zero when the form has no extent in x or z; that coordinate is
    // then 0 throughout.
    const float width = std::max(size.x(), 1e-6f), depth = std::max(size.z(), 1e-6f);
    uvs.resize(positions.size());
    // With x running from -2 to 2, a vertex at x = 1 gets u = 3 / 4.
    for (size_t i = 0; i < positions.size(); ++i)
        uvs[i] = {(positions[i].x() - bounds.min.x()) / width, (positions[i].z() - bounds.min.z()) / depth};
}

}  // namespace engine
