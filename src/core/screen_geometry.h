#pragma once
// Where a UI rectangle lies against the screen, for lists that create their rows as they scroll into view.
// The game's canvases are drawn over the screen, so a rectangle's corners are tested on the canvas itself.
#include "engine/runtime/widget.h"

class CommonGameObjectUtilities {
public:
    // How many of the rectangle's four corners fall on the screen (0 <= x < width, 0 <= y < height).
    static int CountCornersVisibleFrom(const engine::Widget& rectTransform);
    static bool IsFullyVisibleFrom(const engine::Widget& rectTransform) {
        return CountCornersVisibleFrom(rectTransform) == 4;
    }
    static bool IsVisibleFrom(const engine::Widget& rectTransform) {
        return CountCornersVisibleFrom(rectTransform) > 0;
    }
};
