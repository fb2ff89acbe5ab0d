/*
 * Relates UI rectangles and world points to the current canvas size, and passes material changes
 * on to mesh views. The canvas size is read anew on each call and nothing is kept between calls,
 * so results follow a resized screen.
 */
#include "core/screen_geometry.h"

#include <array>

#include "core/constant_vars.h"
#include "engine/runtime/canvas.h"

int CommonGameObjectUtilities::CountCornersVisibleFrom(const engine::Widget& rectTransform) {
    // A null widget counts no corners, so it is neither visible nor fully visible.
    if (!rectTransform) return 0;
    const QVector2D min = rectTransform.canvasMin(), size = rectTransform.canvasSize();
    const QSizeF screen = engine::CurrentCanvas().size;
    const std::array<QVector2D, 4> corners = {min, min + QVector2D(size.x(), 0), min + size,
                                              min + QVector2D(0, size.y())};
    // The far edges are exclusive: a rectangle covering exactly the whole screen counts one
    // corner, the one at 0, 0.
    int visible = 0;
    for (const QVector2D& corner : corners)
        if (corner.x() >= 0 && corner.x() < screen.width() && corner.y() >= 0 && corner.y() < screen.height())
            ++visible;
    return visible;
}

QVector3D CommonGameObjectUtilities::ConvertWorldSpaceToScreenUI(const engine::Widget& CanvasRect,
                                                                 QVector3D position,
                                                                 const engine::Camera& camera) {
    const QVector3D seen = camera.WorldToCanvas(position);
    const QSizeF screen = engine::CurrentCanvas().size;
    const QVector2D size = CanvasRect.canvasSize();
    // On a 1000 by 500 screen, a point seen at 750, 250 gives 0.75 and 0.5; in an 800 by 400
    // rectangle that becomes 200, 0 from its centre.
    const float vx = seen.x() / float(screen.width()), vy = seen.y() / float(screen.height());
    return {vx * size.x() - size.x() * 0.5f, vy * size.y() - size.y() * 0.5f, 0};
}

void CommonGameObjectUtilities::ChangeMaterial(const engine::MeshView& objMesh, const engine::Material& mat) {
    objMesh.SetMaterial(mat);
}

void CommonGameObjectUtilities::ChangeMaterialColor(const engine::MeshView& mat, const QColor& newColor) {
    mat.SetMaterialValue(ConstantVars::BASE_COLOR, newColor);
}

void CommonGameObjectUtilities::ChangeEmmisionColor(const engine::MeshView& mat, const QColor& Color) {
    mat.SetMaterialValue(ConstantVars::EMISSION_COLOR, Color);
}
