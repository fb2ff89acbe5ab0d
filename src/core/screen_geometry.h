#pragma once
// Where a UI rectangle lies against the screen, for lists that create their rows as they scroll into view;
// where a world point is seen on a canvas, for the HUD's markers; and the colours of 3D materials.
// The game's canvases are drawn over the screen, so a rectangle's corners are tested on the canvas itself.
#include <QColor>
#include <QVector3D>

#include "engine/runtime/node3d.h"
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

    // The position, relative to the centre of CanvasRect, at which the camera shows the world position:
    // the screen's fractions (0..1 from the bottom left) times the rectangle's size, less half of it.
    static QVector3D ConvertWorldSpaceToScreenUI(const engine::Widget& CanvasRect, QVector3D position,
                                                 const engine::Camera& camera);

    // Dresses the model in the material, in place of all it wore (a castle in its skin).
    static void ChangeMaterial(const engine::MeshView& objMesh, const engine::Material& mat);

    // The material's main colour ("_BaseColor") and its emission colour ("_EmissionColor").
    static void ChangeMaterialColor(const engine::MeshView& mat, const QColor& newColor);
    static void ChangeEmmisionColor(const engine::MeshView& mat, const QColor& Color);
};
