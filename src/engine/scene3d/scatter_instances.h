/*
 * Exposes the scatter settings to QML as properties that share one change signal. Every setter
 * goes through Set, which stores a changed value and calls Replace to rebuild the placements at
 * once. The renderer later reads those placements through getInstanceBuffer, so drawing never
 * scatters anything itself.
 */
#pragma once
// Repeats of one model drawn in one call: trees, rocks, torches. Placed at the points given or scattered
// over an area by a seed, each with its own turn, size and tint. For QML registration only.
#include <QtQml/qqmlregistration.h>
#include <QQuick3DInstancing>
#include <QRectF>

#include "engine/scene3d/scatter.h"

namespace engine {

class ScatterInstances : public QQuick3DInstancing {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QVector3D> points MEMBER points WRITE setPoints NOTIFY placementChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY placementChanged)
    Q_PROPERTY(int seed READ seed WRITE setSeed NOTIFY placementChanged)
    Q_PROPERTY(QRectF area READ area WRITE setArea NOTIFY placementChanged)
    Q_PROPERTY(QRectF clearing READ clearing WRITE setClearing NOTIFY placementChanged)
    Q_PROPERTY(float ground READ ground WRITE setGround NOTIFY placementChanged)
    Q_PROPERTY(float minScale READ minScale WRITE setMinScale NOTIFY placementChanged)
    Q_PROPERTY(float maxScale READ maxScale WRITE setMaxScale NOTIFY placementChanged)
    Q_PROPERTY(QList<QColor> tints READ tints WRITE setTints NOTIFY placementChanged)
    Q_PROPERTY(int placedCount READ placedCount NOTIFY placementChanged)

public:
    // Nothing is placed at construction, which agrees with the default count of 0 and no points.
    explicit ScatterInstances(QQuick3DObject* parent = nullptr) : QQuick3DInstancing(parent) {}

    int count() const { return settings.count; }
    void setCount(int v) { Set(settings.count, v); }
    int seed() const { return int(settings.seed); }
    // A negative seed wraps to a large unsigned value and reads back unchanged: -1 is stored as
    // 2^64 - 1 and returned as -1.
    void setSeed(int v) { Set(settings.seed, uint64_t(v)); }
    QRectF area() const { return settings.area; }
    void setArea(const QRectF& v) { Set(settings.area, v); }
    QRectF clearing() const { return settings.clearing; }
    void setClearing(const QRectF& v) { Set(settings.clearing, v); }
    float ground() const { return settings.ground; }
    void setGround(float v) { Set(settings.ground, v); }
    float minScale() const { return settings.minScale; }
    void setMinScale(float v) { Set(settings.minScale, v); }
    float maxScale() const { return settings.maxScale; }
    void setMaxScale(float v) { Set(settings.maxScale, v); }
    QList<QColor> tints() const { return {settings.tints.begin(), settings.tints.end()}; }
    void setTints(const QList<QColor>& v) { Set(settings.tints, {v.begin(), v.end()}); }
    void setPoints(const QList<QVector3D>& v) { Set(points, v); }
    // Can be less than count, since draws inside the clearing are skipped and Scatter stops after
    // 20 tries per item: a count of 10 allows 200. With points given it is their number.
    int placedCount() const { return int(placed.size()); }

Q_SIGNALS:
    void placementChanged();

protected:
    QByteArray getInstanceBuffer(int* instanceCount) override;

private:
    // T comes from both arguments, or from the field alone when the value is a braced list, as in
    // setTints.
    template <typename T>
    void Set(T& field, const T& value) {
        // An equal value must not rebuild or signal, or bindings that write back the same value
        // would keep triggering each other.
        if (field == value) return;
        field = value;
        Replace();
    }
    void Replace();

    ScatterSettings settings;
    QList<QVector3D> points;
    // Derived from settings and points, and replaced as a whole; a new setting must go through Set
    // or this goes stale.
    std::vector<Placement> placed;
};

}  // namespace engine
