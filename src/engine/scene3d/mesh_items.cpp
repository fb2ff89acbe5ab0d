/*
 * Turns forms into Quick 3D geometry. Rebuild runs Make, places the form once or once per copy,
 * uploads the result and emits meshChanged; it does nothing before componentComplete. A part given
 * to MergedMesh uploads no vertices but keeps its placed mesh, which MergedMesh::Make joins with
 * the others. The part's meshChanged triggers the merged mesh's Rebuild, so a change to one part
 * rebuilds the whole.
 */
#include "engine/scene3d/mesh_items.h"

#include <cmath>

#include "engine/scene3d/colour_space.h"

namespace engine {

int LiveKitMeshes() {
    return LiveCount<KitGeometry>::Live();
}

namespace {

// Each call multiplies on the right, so a point is scaled first, then rotated, then moved: scale 2
// and offset (1, 0, 0) take (1, 0, 0) to (3, 0, 0).
QMatrix4x4 Placement(const QVector3D& offset, const QVector3D& euler, const QVector3D& scale) {
    QMatrix4x4 m;
    m.translate(offset);
    m.rotate(QQuaternion::fromEulerAngles(euler));
    m.scale(scale);
    return m;
}

}  // namespace

void KitGeometry::componentComplete() {
    QQuick3DGeometry::componentComplete();
    complete = true;
    Rebuild();
}

void KitGeometry::Rebuild() {
    if (!complete) return;
    const MeshData form = Make();
    placed = MeshData();
    if (copies.isEmpty()) placed.Append(form, Placement(offset, eulerRotation, scale));
    // Copies are added to offset and replace the single placement: the form stands at offset
    // itself only if one copy is zero.
    for (const QVector3D& copy : copies) placed.Append(form, Placement(offset + copy, eulerRotation, scale));
    // Bounds and vertex count are stored separately because the arrays may be dropped below.
    bounds = placed.ComputeBounds();
    vertexTotal = placed.VertexCount();
    Upload();
    // Only after Upload, which reads these arrays. A merged part keeps them for the mesh that
    // draws it.
    if (!merged) placed = MeshData();
    Q_EMIT meshChanged();
}

void KitGeometry::DrawnThroughOthers() {
    if (merged) return;
    // Set before the call below, since Rebuild and Upload both act on it.
    merged = true;
    // A form that drew on its own until now has let go of its arrays: it builds them again.
    complete ? Rebuild() : Upload();
}

void KitGeometry::Upload() {
    if (merged) {
        clear();
        update();
        return;
    }
    constexpr int floats = 12;  // position, normal, colour, texture coordinate
    QByteArray vertices(placed.VertexCount() * floats * int(sizeof(float)), Qt::Uninitialized);
    float* out = reinterpret_cast<float*>(vertices.data());
    // Neighbouring vertices mostly share a colour: each run is converted once.
    QColor last;
    QVector4D linear;
    for (int i = 0; i < placed.VertexCount(); ++i) {
        const QVector3D &p = placed.positions[size_t(i)], &n = placed.normals[size_t(i)];
        // The first vertex is converted regardless, so linear is set even if that colour equals
        // the default QColor in last.
        if (i == 0 || placed.colours[size_t(i)] != last)
            last = placed.colours[size_t(i)], linear = LinearColour(last);
        const QVector4D& c = linear;
        const QVector2D uv = size_t(i) < placed.uvs.size() ? placed.uvs[size_t(i)] : QVector2D();
        for (float v : {p.x(), p.y(), p.z(), n.x(), n.y(), n.z(), c.x(), c.y(), c.z(), c.w(), uv.x(), uv.y()})
            *out++ = v;
    }
    const QByteArray indices(reinterpret_cast<const char*>(placed.indices.data()),
                             qsizetype(placed.indices.size() * sizeof(uint32_t)));
    clear();
    // One vertex takes 12 * 4 = 48 bytes, with the colour at byte 24 and the texture coordinate at
    // byte 40.
    setStride(floats * int(sizeof(float)));
    setPrimitiveType(PrimitiveType::Triangles);
    addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, 3 * sizeof(float), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, 6 * sizeof(float), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, 10 * sizeof(float), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    setVertexData(vertices);
    setIndexData(indices);
    if (!bounds.Empty()) setBounds(bounds.min, bounds.max);
    update();
}

QQmlListProperty<KitGeometry> MergedMesh::parts() {
    return {this,
            &partList,
            &MergedMesh::AppendPart,
            &MergedMesh::CountParts,
            &MergedMesh::PartAt,
            &MergedMesh::ClearParts};
}

void MergedMesh::AppendPart(QQmlListProperty<KitGeometry>* list, KitGeometry* part) {
    auto* self = static_cast<MergedMesh*>(list->object);
    if (!part) return;
    self->partList.append(part);
    // Comes before connect, so the meshChanged it may emit does not rebuild this mesh an extra
    // time, and before Rebuild, which needs the part's arrays.
    part->DrawnThroughOthers();
    connect(part, &KitGeometry::meshChanged, self, &MergedMesh::Rebuild);
    self->Rebuild();
}

qsizetype MergedMesh::CountParts(QQmlListProperty<KitGeometry>* list) {
    return static_cast<MergedMesh*>(list->object)->partList.size();
}

KitGeometry* MergedMesh::PartAt(QQmlListProperty<KitGeometry>* list, qsizetype i) {
    return static_cast<MergedMesh*>(list->object)->partList.at(i);
}

void MergedMesh::ClearParts(QQmlListProperty<KitGeometry>* list) {
    auto* self = static_cast<MergedMesh*>(list->object);
    // Without this, a part no longer in the list would go on triggering Rebuild.
    for (KitGeometry* part : self->partList) disconnect(part, nullptr, self, nullptr);
    self->partList.clear();
    self->Rebuild();
}

MeshData MergedMesh::Make() const {
    MeshData all;
    // Parts bring their own placement, so Append runs with its default identity transform.
    for (const KitGeometry* part : partList) all.Append(part->Mesh());
    return all;
}

}  // namespace engine
