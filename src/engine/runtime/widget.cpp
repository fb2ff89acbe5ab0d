/*
 * Gives a 2D item a placement by pivot and anchors, with y growing upward, on top of Qt Quick's
 * top-left position and size. Pivot and anchors are kept as properties on the item itself, so
 * every Widget on the same item sees the same values. Getters read the item's present box and hand
 * it to the rect functions with that placement; setters compute a new box the same way and write
 * it back. Canvas points go through the window's scene coordinates, converted by CurrentCanvas.
 */
#include "engine/runtime/widget.h"

#include <QQuickItem>

namespace engine {
namespace {

constexpr const char* kPivot = "enginePivot";
constexpr const char* kAnchorMin = "engineAnchorMin";
constexpr const char* kAnchorMax = "engineAnchorMax";

// A pivot or anchor never set reads as the centre, (0.5, 0.5).
QVector2D Stored(QObject* o, const char* name) {
    QVariant v = o->property(name);
    return v.isValid() ? v.value<QVector2D>() : QVector2D(0.5f, 0.5f);
}

// A null object passes quietly, while one of another type is warned about; in both cases the
// getters return a fallback and the setters do nothing.
QQuickItem* AsItem(QObject* o) {
    auto* item = qobject_cast<QQuickItem*>(o);
    if (o && !item) qWarning("%s is not a 2D item", o->metaObject()->className());
    return item;
}

ItemBox BoxOf(QQuickItem* item) {
    return {item->x(), item->y(), item->width(), item->height()};
}

QSizeF ParentSize(QQuickItem* item) {
    QQuickItem* p = item->parentItem();
    return p ? p->size() : QSizeF(CurrentCanvas().size);
}

// Qt turns and scales an item about one of nine points; the nearest to the pivot is used.
QQuickItem::TransformOrigin OriginFor(QVector2D pivot) {
    const int col = pivot.x() < 0.25f ? 0 : pivot.x() > 0.75f ? 2 : 1;
    // Rows run the other way from the pivot's y, because Qt's origins are listed from the top:
    // pivot (0, 1) gives column 0, row 0, TopLeft. Values of exactly 0.25 or 0.75 fall in the
    // middle.
    const int row = pivot.y() > 0.75f ? 0 : pivot.y() < 0.25f ? 2 : 1;
    static constexpr QQuickItem::TransformOrigin origins[3][3] = {
        {QQuickItem::TopLeft, QQuickItem::Top, QQuickItem::TopRight},
        {QQuickItem::Left, QQuickItem::Center, QQuickItem::Right},
        {QQuickItem::BottomLeft, QQuickItem::Bottom, QQuickItem::BottomRight}};
    return origins[row][col];
}

void Apply(QQuickItem* item, const ItemBox& box) {
    item->setPosition(QPointF(box.x, box.y));
    item->setSize(QSizeF(box.width, box.height));
}

}  // namespace

RectPlacement Widget::placement() const {
    QObject* o = target.data();
    if (!o) return {};
    return {Stored(o, kAnchorMin), Stored(o, kAnchorMax), Stored(o, kPivot)};
}

QVector2D Widget::anchoredPosition() const {
    QQuickItem* item = AsItem(Checked("anchoredPosition"));
    return item ? rect::AnchoredPosition(BoxOf(item), ParentSize(item), placement()) : QVector2D();
}

void Widget::SetAnchoredPosition(QVector2D position) const {
    if (QQuickItem* item = AsItem(Checked("SetAnchoredPosition"))) {
        const RectPlacement p = placement();
        Apply(item, rect::WithAnchoredPosition(BoxOf(item), ParentSize(item), p, position));
    }
}

QVector2D Widget::sizeDelta() const {
    QQuickItem* item = AsItem(Checked("sizeDelta"));
    return item ? rect::SizeDelta(BoxOf(item), ParentSize(item), placement()) : QVector2D();
}

QVector2D Widget::size() const {
    QQuickItem* item = AsItem(Checked("size"));
    return item ? QVector2D(float(item->width()), float(item->height())) : QVector2D();
}

void Widget::SetSize(QVector2D size) const {
    if (QQuickItem* item = AsItem(Checked("SetSize"))) {
        const RectPlacement p = placement();
        Apply(item, rect::WithSize(BoxOf(item), p, QSizeF(size.x(), size.y())));
    }
}

// Only stores the anchors: the item's box is not touched here, but anchoredPosition and sizeDelta
// are measured against the new anchors from now on.
void Widget::SetAnchors(QVector2D min, QVector2D max) const {
    if (QObject* o = Checked("SetAnchors")) {
        o->setProperty(kAnchorMin, min);
        o->setProperty(kAnchorMax, max);
    }
}

void Widget::SetPivot(QVector2D pivot) const {
    if (QQuickItem* item = AsItem(Checked("SetPivot"))) {
        item->setProperty(kPivot, pivot);
        // The box stays as it is, but an item that is scaled or turned is drawn elsewhere once its
        // origin changes.
        item->setTransformOrigin(OriginFor(pivot));
    }
}

QVector2D Widget::localPosition() const {
    QQuickItem* item = AsItem(Checked("localPosition"));
    if (!item) return {};
    // An item without a parent is measured from pivot (0, 0), not from the centre that Stored
    // would give.
    const QVector2D parentPivot = item->parentItem() ? Stored(item->parentItem(), kPivot) : QVector2D(0, 0);
    return rect::LocalPosition(BoxOf(item), ParentSize(item), Stored(item, kPivot), parentPivot);
}

void Widget::SetLocalPosition(QVector2D position) const {
    if (QQuickItem* item = AsItem(Checked("SetLocalPosition"))) {
        const QVector2D pivot = Stored(item, kPivot);
        const QVector2D parentPivot =
            item->parentItem() ? Stored(item->parentItem(), kPivot) : QVector2D(0, 0);
        Apply(item, rect::WithLocalPosition(BoxOf(item), ParentSize(item), pivot, parentPivot, position));
    }
}

QVector2D Widget::ToCanvas(QVector2D local) const {
    QQuickItem* item = AsItem(Checked("ToCanvas"));
    if (!item) return local;
    const QPointF pivot = rect::PivotPoint(BoxOf(item), Stored(item, kPivot));
    // The offset is in the item's own units from its pivot, with y up, so (10, 20) becomes 10
    // right and 20 up in Qt's downward y. mapToScene then applies the scale and rotation of the
    // item and its ancestors.
    const QPointF scene = item->mapToScene(pivot + QPointF(local.x(), -local.y()));
    return CurrentCanvas().ToCanvas(scene);
}

QVector2D Widget::FromCanvas(QVector2D point) const {
    QQuickItem* item = AsItem(Checked("FromCanvas"));
    if (!item) return point;
    const QPointF pivot = rect::PivotPoint(BoxOf(item), Stored(item, kPivot));
    // Undoes ToCanvas step by step: back into the item, less the pivot, y turned up again.
    const QPointF local = item->mapFromScene(CurrentCanvas().ToWindow(point)) - pivot;
    return QVector2D(float(local.x()), float(-local.y()));
}

QVector2D Widget::position() const {
    return ToCanvas(QVector2D(0, 0));
}

void Widget::SetPosition(QVector2D canvasPoint) const {
    QQuickItem* item = AsItem(Checked("SetPosition"));
    if (!item || !item->parentItem()) return;
    const QPointF pivot = rect::PivotPoint(BoxOf(item), Stored(item, kPivot));
    const QPointF want = item->parentItem()->mapFromScene(CurrentCanvas().ToWindow(canvasPoint));
    // Both points are in the parent's coordinates, and this one includes the item's own scale and
    // rotation, so their difference is exactly how far to move. With the pivot wanted at (120, 80)
    // and now at (100, 50), an item at (40, 10) goes to (60, 40).
    const QPointF now = item->parentItem()->mapFromItem(item, pivot);
    item->setPosition(item->position() + (want - now));
}

QVector2D Widget::canvasMin() const {
    QQuickItem* item = AsItem(Checked("canvasMin"));
    if (!item) return {};
    // The upright rectangle around the item as drawn: a 100 by 50 item turned by 90 degrees covers
    // 50 by 100. Its lowest canvas corner is bottomLeft, since the scene's y grows downward.
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return CurrentCanvas().ToCanvas(r.bottomLeft());
}

QVector2D Widget::canvasSize() const {
    QQuickItem* item = AsItem(Checked("canvasSize"));
    if (!item) return {};
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // From window pixels to canvas units: 200 pixels at a scale of 2 are 100 units.
    return QVector2D(float(r.width()), float(r.height())) / CurrentCanvas().scale;
}

QVector3D Widget::localScale() const {
    const float s = scaleProp.Read(Checked("localScale")).toFloat();
    return QVector3D(s, s, s);
}

void Widget::SetLocalScale(QVector3D scale) const {
    // The item has a single scale factor, so y and z are ignored: after writing (2, 3, 1),
    // localScale reads (2, 2, 2).
    scaleProp.Write(Checked("SetLocalScale"), double(scale.x()));
}

float Widget::localRotation() const {
    return rect::FromQtRotation(rotationProp.Read(Checked("localRotation")).toDouble());
}

void Widget::SetLocalRotation(float degrees) const {
    rotationProp.Write(Checked("SetLocalRotation"), rect::ToQtRotation(degrees));
}

float Widget::alpha() const {
    return opacityProp.Read(Checked("alpha")).toFloat();
}

void Widget::SetAlpha(float alpha) const {
    // Values out of range are brought to the nearest end, so 1.5 is written as 1.
    opacityProp.Write(Checked("SetAlpha"), double(std::clamp(alpha, 0.0f, 1.0f)));
}

Widget Widget::parent() const {
    return Widget(node().parent());
}

}  // namespace engine
