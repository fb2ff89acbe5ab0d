#pragma once
// Repeats of one kit form baked into one mesh, drawn in one call: trees, rocks, tents. Placed at the points
// given or scattered over an area by a seed, each with its own turn, size and tint. For QML registration
// only.
//
// The copies are vertices of their own rather than instances: the renderer keeps an instance table's
// uploaded copy under the table's address and a count of its changes that starts again with every table, so
// a later table that lands on a freed one's address draws the freed one's placements.
#include <QPointer>
#include <QRectF>

#include "engine/scene3d/mesh_items.h"
#include "engine/scene3d/scatter.h"

namespace engine {

class ScatterMesh : public engine::KitGeometry {
    Q_OBJECT
    QML_ELEMENT
    // The form repeated; it is drawn only through its copies.
    Q_PROPERTY(engine::KitGeometry* form READ form WRITE setForm NOTIFY meshChanged)
    Q_PROPERTY(QList<QVector3D> points READ points WRITE setPoints NOTIFY meshChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY meshChanged)
    Q_PROPERTY(int seed READ seed WRITE setSeed NOTIFY meshChanged)
    Q_PROPERTY(QRectF area READ area WRITE setArea NOTIFY meshChanged)
    Q_PROPERTY(QRectF clearing READ clearing WRITE setClearing NOTIFY meshChanged)
    Q_PROPERTY(float ground READ ground WRITE setGround NOTIFY meshChanged)
    Q_PROPERTY(float minScale READ minScale WRITE setMinScale NOTIFY meshChanged)
    Q_PROPERTY(float maxScale READ maxScale WRITE setMaxScale NOTIFY meshChanged)
    Q_PROPERTY(QList<QColor> tints READ tints WRITE setTints NOTIFY meshChanged)
    Q_PROPERTY(int placedCount READ placedCount NOTIFY meshChanged)

public:
    KitGeometry* form() const { return shape; }
    void setForm(KitGeometry* v);
    QList<QVector3D> points() const { return given; }
    void setPoints(const QList<QVector3D>& v) { Place(given, v); }
    int count() const { return settings.count; }
    void setCount(int v) { Place(settings.count, v); }
    int seed() const { return int(settings.seed); }
    void setSeed(int v) { Place(settings.seed, uint64_t(v)); }
    QRectF area() const { return settings.area; }
    void setArea(const QRectF& v) { Place(settings.area, v); }
    QRectF clearing() const { return settings.clearing; }
    void setClearing(const QRectF& v) { Place(settings.clearing, v); }
    float ground() const { return settings.ground; }
    void setGround(float v) { Place(settings.ground, v); }
    float minScale() const { return settings.minScale; }
    void setMinScale(float v) { Place(settings.minScale, v); }
    float maxScale() const { return settings.maxScale; }
    void setMaxScale(float v) { Place(settings.maxScale, v); }
    QList<QColor> tints() const { return {settings.tints.begin(), settings.tints.end()}; }
    void setTints(const QList<QColor>& v) { Place(settings.tints, {v.begin(), v.end()}); }
    int placedCount() const { return int(placed.size()); }

protected:
    MeshData Make() const override;

private:
    template <typename T>
    void Place(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Replace();
    }
    void Replace();

    QPointer<KitGeometry> shape;
    ScatterSettings settings;
    QList<QVector3D> given;
    std::vector<Placement> placed;
};

}  // namespace engine
