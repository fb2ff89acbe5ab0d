#pragma once
// The mesh kit for templates: each form is a geometry that a Model takes, built from the properties that
// the template sets. For QML registration only; game code uses mesh_kit.h.
#include <QtQml/qqmlregistration.h>
#include <QQuick3DGeometry>

#include "engine/scene3d/live_count.h"
#include "engine/scene3d/mesh_kit.h"

namespace engine {

// What every kit form shares: a placement baked into its vertices (so that a MergedMesh can gather many
// forms into one draw), copies (one at each of these offsets from the placement; none given, one copy),
// and the upload of its arrays.
class KitGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVector3D offset MEMBER offset WRITE setOffset NOTIFY meshChanged)
    Q_PROPERTY(QVector3D eulerRotation MEMBER eulerRotation WRITE setEulerRotation NOTIFY meshChanged)
    Q_PROPERTY(QVector3D scale MEMBER scale WRITE setScale NOTIFY meshChanged)
    Q_PROPERTY(QList<QVector3D> copies MEMBER copies WRITE setCopies NOTIFY meshChanged)
    Q_PROPERTY(int vertexCount READ vertexCount NOTIFY meshChanged)
    Q_PROPERTY(QVector3D boundsMin READ boundsMin NOTIFY meshChanged)
    Q_PROPERTY(QVector3D boundsMax READ boundsMax NOTIFY meshChanged)

public:
    explicit KitGeometry(QQuick3DObject* parent = nullptr) : QQuick3DGeometry(parent) {}

    // The form as placed, with its copies: kept only by a form drawn through others, which build from it. A
    // form drawn on its own lets go of its arrays once they are uploaded.
    const MeshData& Mesh() const { return placed; }
    int vertexCount() const { return vertexTotal; }
    QVector3D boundsMin() const { return bounds.min; }
    QVector3D boundsMax() const { return bounds.max; }

    void setOffset(const QVector3D& v) { Set(offset, v); }
    void setEulerRotation(const QVector3D& v) { Set(eulerRotation, v); }
    void setScale(const QVector3D& v) { Set(scale, v); }
    void setCopies(const QList<QVector3D>& v) { Set(copies, v); }
    // From now on the form is drawn only through others that build from it (a merged mesh, a scatter):
    // it keeps its arrays and uploads nothing of its own.
    void DrawnThroughOthers();

Q_SIGNALS:
    void meshChanged();

protected:
    // The form in its own space.
    virtual MeshData Make() const = 0;
    // Rebuilds once the template has set its properties, and after every later change.
    void Rebuild();
    void componentComplete() override;
    template <typename T>
    void Set(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Rebuild();
    }

private:
    void Upload();

    QVector3D offset, eulerRotation, scale{1, 1, 1};
    QList<QVector3D> copies;
    MeshData placed;
    int vertexTotal = 0;
    bool merged = false;  // drawn only through others
    Bounds bounds;
    bool complete = false;
    LiveCount<KitGeometry> live;
};

// Kit forms name their base with its namespace, so that the QML type tools see what they inherit.
class LatheMesh : public engine::KitGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QVector2D> profile READ profile WRITE setProfile NOTIFY meshChanged)
    Q_PROPERTY(QList<QColor> colours READ colours WRITE setColours NOTIFY meshChanged)
    Q_PROPERTY(int segments READ segments WRITE setSegments NOTIFY meshChanged)
    Q_PROPERTY(float bevel READ bevel WRITE setBevel NOTIFY meshChanged)

public:
    QList<QVector2D> profile() const { return {form.profile.begin(), form.profile.end()}; }
    void setProfile(const QList<QVector2D>& v) { Set(form.profile, {v.begin(), v.end()}); }
    QList<QColor> colours() const { return {form.colours.begin(), form.colours.end()}; }
    void setColours(const QList<QColor>& v) { Set(form.colours, {v.begin(), v.end()}); }
    int segments() const { return form.segments; }
    void setSegments(int v) { Set(form.segments, v); }
    float bevel() const { return form.bevel; }
    void setBevel(float v) { Set(form.bevel, v); }

protected:
    MeshData Make() const override { return meshkit::Build(form); }

private:
    meshkit::Lathe form;
};

class ExtrusionMesh : public engine::KitGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QVector2D> outline READ outline WRITE setOutline NOTIFY meshChanged)
    Q_PROPERTY(float height READ height WRITE setHeight NOTIFY meshChanged)
    Q_PROPERTY(float bevel READ bevel WRITE setBevel NOTIFY meshChanged)
    Q_PROPERTY(QColor sideColour READ sideColour WRITE setSideColour NOTIFY meshChanged)
    Q_PROPERTY(QColor topColour READ topColour WRITE setTopColour NOTIFY meshChanged)

public:
    QList<QVector2D> outline() const { return {form.outline.begin(), form.outline.end()}; }
    void setOutline(const QList<QVector2D>& v) { Set(form.outline, {v.begin(), v.end()}); }
    float height() const { return form.height; }
    void setHeight(float v) { Set(form.height, v); }
    float bevel() const { return form.bevel; }
    void setBevel(float v) { Set(form.bevel, v); }
    QColor sideColour() const { return form.side; }
    void setSideColour(const QColor& v) { Set(form.side, v); }
    QColor topColour() const { return form.top; }
    void setTopColour(const QColor& v) { Set(form.top, v); }

protected:
    MeshData Make() const override { return meshkit::Build(form); }

private:
    meshkit::Extrusion form;
};

class RoundedBoxMesh : public engine::KitGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D size READ size WRITE setSize NOTIFY meshChanged)
    Q_PROPERTY(float radius READ radius WRITE setRadius NOTIFY meshChanged)
    Q_PROPERTY(int steps READ steps WRITE setSteps NOTIFY meshChanged)
    Q_PROPERTY(QColor colour READ colour WRITE setColour NOTIFY meshChanged)
    Q_PROPERTY(QList<QColor> faceColours READ faceColours WRITE setFaceColours NOTIFY meshChanged)

public:
    QVector3D size() const { return form.size; }
    void setSize(const QVector3D& v) { Set(form.size, v); }
    float radius() const { return form.radius; }
    void setRadius(float v) { Set(form.radius, v); }
    int steps() const { return form.steps; }
    void setSteps(int v) { Set(form.steps, v); }
    QColor colour() const { return form.colour; }
    void setColour(const QColor& v) { Set(form.colour, v); }
    QList<QColor> faceColours() const { return {form.faceColours.begin(), form.faceColours.end()}; }
    void setFaceColours(const QList<QColor>& v) { Set(form.faceColours, {v.begin(), v.end()}); }

protected:
    MeshData Make() const override { return meshkit::Build(form); }

private:
    meshkit::RoundedBox form;
};

class HeightFieldMesh : public engine::KitGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY meshChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY meshChanged)
    Q_PROPERTY(int rows READ rows WRITE setRows NOTIFY meshChanged)
    Q_PROPERTY(QList<float> heights READ heights WRITE setHeights NOTIFY meshChanged)
    Q_PROPERTY(QList<QColor> ramp READ ramp WRITE setRamp NOTIFY meshChanged)
    Q_PROPERTY(float rampLow READ rampLow WRITE setRampLow NOTIFY meshChanged)
    Q_PROPERTY(float rampHigh READ rampHigh WRITE setRampHigh NOTIFY meshChanged)

public:
    QSizeF size() const { return form.size; }
    void setSize(const QSizeF& v) { Set(form.size, v); }
    int columns() const { return form.columns; }
    void setColumns(int v) { Set(form.columns, v); }
    int rows() const { return form.rows; }
    void setRows(int v) { Set(form.rows, v); }
    QList<float> heights() const { return {form.heights.begin(), form.heights.end()}; }
    void setHeights(const QList<float>& v) { Set(form.heights, {v.begin(), v.end()}); }
    QList<QColor> ramp() const { return {form.ramp.begin(), form.ramp.end()}; }
    void setRamp(const QList<QColor>& v) { Set(form.ramp, {v.begin(), v.end()}); }
    float rampLow() const { return form.rampLow; }
    void setRampLow(float v) { Set(form.rampLow, v); }
    float rampHigh() const { return form.rampHigh; }
    void setRampHigh(float v) { Set(form.rampHigh, v); }

protected:
    MeshData Make() const override { return meshkit::Build(form); }

private:
    meshkit::HeightField form;
};

// Several kit forms gathered into one mesh: static scenery in one draw. Follows its parts' changes.
class MergedMesh : public engine::KitGeometry {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<engine::KitGeometry> parts READ parts)
    Q_CLASSINFO("DefaultProperty", "parts")

public:
    QQmlListProperty<KitGeometry> parts();

protected:
    MeshData Make() const override;

private:
    static void AppendPart(QQmlListProperty<KitGeometry>* list, KitGeometry* part);
    static qsizetype CountParts(QQmlListProperty<KitGeometry>* list);
    static KitGeometry* PartAt(QQmlListProperty<KitGeometry>* list, qsizetype i);
    static void ClearParts(QQmlListProperty<KitGeometry>* list);
    QList<KitGeometry*> partList;
};

}  // namespace engine
