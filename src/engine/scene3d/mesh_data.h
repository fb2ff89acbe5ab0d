#pragma once
// A mesh as plain arrays: what the mesh kit builds, the renderer uploads, the ray test hits and a static
// collider is made from. Triangles are wound counter-clockwise seen from outside.
#include <QColor>
#include <QMatrix4x4>
#include <QVector2D>
#include <QVector3D>
#include <cstdint>
#include <vector>

namespace engine {

struct Bounds {
    QVector3D min{1e30f, 1e30f, 1e30f};
    QVector3D max{-1e30f, -1e30f, -1e30f};
    bool Empty() const { return min.x() > max.x(); }
    void Add(const QVector3D& p);
    QVector3D Centre() const { return (min + max) / 2; }
    QVector3D Size() const { return Empty() ? QVector3D() : max - min; }
};

struct MeshData {
    std::vector<QVector3D> positions;
    std::vector<QVector3D> normals;
    std::vector<QColor> colours;
    // Texture coordinates, one per vertex: where a material's maps land on the form.
    std::vector<QVector2D> uvs;
    std::vector<uint32_t> indices;

    int VertexCount() const { return int(positions.size()); }
    int TriangleCount() const { return int(indices.size() / 3); }
    Bounds ComputeBounds() const;

    uint32_t AddVertex(const QVector3D& position, const QVector3D& normal, const QColor& colour,
                       QVector2D uv = {});
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // A flat-shaded quad a, b, c, d (counter-clockwise), with its own four vertices.
    void AddQuad(const QVector3D& a, const QVector3D& b, const QVector3D& c, const QVector3D& d,
                 const QColor& colour);
    // Appends another mesh placed by a transform: how static scenery becomes one draw.
    void Append(const MeshData& other, const QMatrix4x4& transform = {});
    // Multiplies every vertex colour from the first on, to bake shade or a tint into the colours.
    void Tint(const QColor& factor, size_t first = 0);
    // Maps textures straight down onto the form: its bounds in x and z span the texture once, far edge
    // (least z) at the texture's top.
    void ProjectUVsFromAbove();
};

}  // namespace engine
