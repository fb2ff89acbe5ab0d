/*
 * Converts between window pixels and canvas points, and between Qt's item boxes and the game's
 * anchor and pivot terms. The rect functions share two helpers, one that reads the pivot's place
 * in the parent with y up and one that moves a box to put its pivot there, so each getter and its
 * setter undo one another.
 */
#include "engine/runtime/canvas.h"

#include <algorithm>

namespace engine {

CanvasFit CanvasFit::ForWindow(QSizeF window) {
    CanvasFit fit;
    // An empty window keeps the default fit, whose scale of 1 keeps later divisions away from
    // zero.
    if (window.width() <= 0 || window.height() <= 0) return fit;
    // The smaller ratio makes the whole canvas fit. A 1080 x 1170 window gives min(1, 0.5) = 0.5
    // and a canvas of 2160 x 2340.
    fit.scale = float(std::min(window.width() / kCanvasWidth, window.height() / kCanvasHeight));
    fit.size = QSizeF(window.width() / fit.scale, window.height() / fit.scale);
    return fit;
}

QVector2D CanvasFit::ToCanvas(QPointF pixel) const {
    return QVector2D(float(pixel.x() / scale), float(size.height() - pixel.y() / scale));
}

QPointF CanvasFit::ToWindow(QVector2D point) const {
    return QPointF(point.x() * scale, (size.height() - point.y()) * scale);
}

namespace rect {
namespace {

QVector2D Size(const ItemBox& b) {
    return QVector2D(float(b.width), float(b.height));
}
QVector2D Parent(QSizeF p) {
    return QVector2D(float(p.width()), float(p.height()));
}
// The pivot in the parent, measured from its bottom-left corner with y up.
QVector2D PivotInParent(const ItemBox& b, QSizeF parent, QVector2D pivot) {
    // The pivot's y counts from the bottom of the box. In a parent 100 high, a box at y 10 with
    // height 20 and pivot 0.5 gives 100 - 10 - 10 = 80.
    return QVector2D(float(b.x + pivot.x() * b.width),
                     float(parent.height() - b.y - (1 - pivot.y()) * b.height));
}
ItemBox WithPivotAt(ItemBox b, QSizeF parent, QVector2D pivot, QVector2D at) {
    b.x = at.x() - pivot.x() * b.width;
    b.y = parent.height() - at.y() - (1 - pivot.y()) * b.height;
    return b;
}
QVector2D Reference(QSizeF parent, const RectPlacement& p) {
    // The pivot also picks the point between the anchors: anchors 0 and 1 with pivot 0.5 in a
    // parent 200 wide give 100.
    return (p.anchorMin + (p.anchorMax - p.anchorMin) * p.pivot) * Parent(parent);
}

}  // namespace

QVector2D AnchoredPosition(const ItemBox& box, QSizeF parent, const RectPlacement& p) {
    return PivotInParent(box, parent, p.pivot) - Reference(parent, p);
}

ItemBox WithAnchoredPosition(ItemBox box, QSizeF parent, const RectPlacement& p, QVector2D position) {
    return WithPivotAt(box, parent, p.pivot, Reference(parent, p) + position);
}

QVector2D SizeDelta(const ItemBox& box, QSizeF parent, const RectPlacement& p) {
    // Negative when the box is smaller than its anchor span: 180 wide with anchors 0 and 1 in a
    // parent of 200 gives -20.
    return Size(box) - (p.anchorMax - p.anchorMin) * Parent(parent);
}

ItemBox WithSize(ItemBox box, const RectPlacement& p, QSizeF size) {
    // The pivot stays where it is.
    const double px = box.x + p.pivot.x() * box.width, py = box.y + (1 - p.pivot.y()) * box.height;
    // The pivot was taken from the old size above, so the size may change only now; negative sizes
    // become 0.
    box.width = std::max(0.0, size.width());
    box.height = std::max(0.0, size.height());
    box.x = px - p.pivot.x() * box.width;
    box.y = py - (1 - p.pivot.y()) * box.height;
    return box;
}

QVector2D LocalPosition(const ItemBox& box, QSizeF parent, QVector2D pivot, QVector2D parentPivot) {
    return PivotInParent(box, parent, pivot) - parentPivot * Parent(parent);
}

ItemBox WithLocalPosition(ItemBox box, QSizeF parent, QVector2D pivot, QVector2D parentPivot,
                          QVector2D position) {
    return WithPivotAt(box, parent, pivot, parentPivot * Parent(parent) + position);
}

QPointF PivotPoint(const ItemBox& box, QVector2D pivot) {
    return QPointF(pivot.x() * box.width, (1 - pivot.y()) * box.height);
}

}  // namespace rect
}  // namespace engine
