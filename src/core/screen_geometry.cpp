#include "core/screen_geometry.h"

#include <array>

int CommonGameObjectUtilities::CountCornersVisibleFrom(const engine::Widget& rectTransform) {
    if (!rectTransform) return 0;
    const QVector2D min = rectTransform.canvasMin(), size = rectTransform.canvasSize();
    const QSizeF screen = engine::CurrentCanvas().size;
    const std::array<QVector2D, 4> corners = {min, min + QVector2D(size.x(), 0), min + size,
                                              min + QVector2D(0, size.y())};
    int visible = 0;
    for (const QVector2D& corner : corners)
        if (corner.x() >= 0 && corner.x() < screen.width() && corner.y() >= 0 && corner.y() < screen.height())
            ++visible;
    return visible;
}
