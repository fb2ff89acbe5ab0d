#pragma once
// The 2D handle: a weak handle on an item of a template, in the canvas's terms (units, y up, anchors and
// pivots). Templates are authored in plain QML; a pivot or anchors set here are kept on the item.
#include <QColor>
#include <QVector2D>
#include <QVector3D>

#include "engine/runtime/canvas.h"
#include "engine/runtime/handle.h"

namespace engine {

class Widget : public Handle {
public:
    using Handle::Handle;

    // Placement in the parent.
    QVector2D anchoredPosition() const;
    void SetAnchoredPosition(QVector2D position) const;
    QVector2D sizeDelta() const;
    void SetSizeDelta(QVector2D delta) const;
    QVector2D size() const;
    void SetSize(QVector2D size) const;
    RectPlacement placement() const;
    void SetAnchors(QVector2D min, QVector2D max) const;
    void SetPivot(QVector2D pivot) const;
    QVector2D localPosition() const;
    void SetLocalPosition(QVector2D position) const;

    // The pivot's place on the canvas (units, y up from the bottom left).
    QVector2D position() const;
    void SetPosition(QVector2D canvasPoint) const;
    // Converts between the item's own rect (y up, from its pivot) and the canvas.
    QVector2D ToCanvas(QVector2D local) const;
    QVector2D FromCanvas(QVector2D canvasPoint) const;
    // The item's rectangle on the canvas: bottom-left corner and size.
    QVector2D canvasMin() const;
    QVector2D canvasSize() const;

    // Scale is uniform on Qt items: x is used, and read back for all three.
    QVector3D localScale() const;
    void SetLocalScale(QVector3D scale) const;
    void SetLocalScale(float scale) const { SetLocalScale(QVector3D(scale, scale, scale)); }
    // Rotation about z in degrees, counter-clockwise.
    float localRotation() const;
    void SetLocalRotation(float degrees) const;

    float alpha() const;
    void SetAlpha(float alpha) const;

    Widget parent() const;
    void SetParent(const Widget& parent, bool keepLocal = false) const {
        node().SetParent(parent.node(), keepLocal);
    }
    int siblingIndex() const { return node().siblingIndex(); }
    void SetSiblingIndex(int index) const { node().SetSiblingIndex(index); }
    void SetAsLastSibling() const { node().SetAsLastSibling(); }

private:
    Prop xProp{"x"}, yProp{"y"}, widthProp{"width"}, heightProp{"height"};
    Prop scaleProp{"scale"}, rotationProp{"rotation"}, opacityProp{"opacity"};
};

}  // namespace engine
