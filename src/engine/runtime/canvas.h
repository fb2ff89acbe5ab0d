#pragma once
// The canvas that game code sees: 1080 x 2340 units, y up, origin at the bottom left. It is scaled to fit
// the window and then widened or lengthened to fill it, so one side is exactly 1080 or 2340 units and the
// other is longer. Every conversion between the game's rect terms and Qt's item terms lives here.
#include <QPointF>
#include <QSizeF>
#include <QVector2D>

namespace engine {

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 2340;

// How a window of some size shows the canvas.
struct CanvasFit {
    float scale = 1;                           // window pixels per canvas unit
    QSizeF size{kCanvasWidth, kCanvasHeight};  // the canvas in units, after widening or lengthening

    static CanvasFit ForWindow(QSizeF windowPixels);
    // A window pixel (y down) to a canvas point (y up), and back.
    QVector2D ToCanvas(QPointF windowPixel) const;
    QPointF ToWindow(QVector2D canvasPoint) const;
};

// The canvas as the running window shows it.
const CanvasFit& CurrentCanvas();

// A rectangle's placement in its parent, in the game's terms: anchors and pivot as fractions of the parent's
// and its own size, positions in canvas units with y up.
struct RectPlacement {
    QVector2D anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
};

// Qt's terms for the same rectangle: top-left corner and size in the parent item, y down.
struct ItemBox {
    double x = 0, y = 0, width = 0, height = 0;
};

namespace rect {
// The pivot relative to the anchors' reference point (y up).
QVector2D AnchoredPosition(const ItemBox& box, QSizeF parent, const RectPlacement& p);
ItemBox WithAnchoredPosition(ItemBox box, QSizeF parent, const RectPlacement& p, QVector2D position);
// The size less the span of the anchors.
QVector2D SizeDelta(const ItemBox& box, QSizeF parent, const RectPlacement& p);
// Resizes about the pivot.
ItemBox WithSize(ItemBox box, const RectPlacement& p, QSizeF size);
// The pivot relative to the parent's pivot (y up).
QVector2D LocalPosition(const ItemBox& box, QSizeF parent, QVector2D pivot, QVector2D parentPivot);
ItemBox WithLocalPosition(ItemBox box, QSizeF parent, QVector2D pivot, QVector2D parentPivot,
                          QVector2D position);
// The pivot in the item's own top-left, y-down coordinates.
QPointF PivotPoint(const ItemBox& box, QVector2D pivot);
// The game's rotation about z (counter-clockwise) and Qt's rotation (clockwise).
inline double ToQtRotation(float degrees) {
    return -degrees;
}
inline float FromQtRotation(double degrees) {
    return float(-degrees);
}
}  // namespace rect

}  // namespace engine
