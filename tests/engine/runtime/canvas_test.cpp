#include <gtest/gtest.h>

#include "engine/runtime/canvas.h"
#include "engine/runtime/templates.h"
#include "engine/runtime/widget.h"
#include "support/game.h"

namespace {

TEST(Canvas, FitsAndThenWidensOrLengthensToFillTheWindow) {
    struct Case {
        QSizeF window;
        float scale;
        QSizeF canvas;
    };
    for (const Case& c : {Case{{540, 1170}, 0.5f, {1080, 2340}}, Case{{1080, 1170}, 0.5f, {2160, 2340}},
                          Case{{540, 2000}, 0.5f, {1080, 4000}}}) {
        const auto fit = engine::CanvasFit::ForWindow(c.window);
        EXPECT_FLOAT_EQ(fit.scale, c.scale);
        EXPECT_NEAR(fit.size.width(), c.canvas.width(), 1e-6);
        EXPECT_NEAR(fit.size.height(), c.canvas.height(), 1e-6);
        // The window's bottom-left is the canvas origin, and its top-right the far corner.
        EXPECT_EQ(fit.ToCanvas(QPointF(0, c.window.height())), QVector2D(0, 0));
        EXPECT_EQ(fit.ToCanvas(QPointF(c.window.width(), 0)),
                  QVector2D(float(c.canvas.width()), float(c.canvas.height())));
        EXPECT_EQ(fit.ToWindow(fit.ToCanvas(QPointF(100, 200))), QPointF(100, 200));
    }
}

TEST(Canvas, AnchoredPositionsAndPivotsMatchTheItemAtTwoWindowShapes) {
    for (QSize window : {QSize(540, 1170), QSize(768, 1024)}) {
        test::Game game(window);
        engine::Widget parent(engine::Instantiate("LifecycleFixture"));
        engine::Widget w(parent.node().Find("child"));
        parent.SetPivot({0, 1});  // grows from its top-left corner, which stays at the canvas's
        parent.SetSize({400, 200});
        w.SetSize({100, 50});
        // Centred anchors: the pivot 30 units right of and 20 above the parent's centre.
        w.SetAnchoredPosition({30, 20});
        EXPECT_DOUBLE_EQ(w.Get("x").toDouble(), 200 + 30 - 50);
        EXPECT_DOUBLE_EQ(w.Get("y").toDouble(), 100 - 20 - 25);
        // Anchored at the parent's bottom-left with the pivot at the child's bottom-left.
        w.SetAnchors({0, 0}, {0, 0});
        w.SetPivot({0, 0});
        w.SetAnchoredPosition({10, 10});
        EXPECT_DOUBLE_EQ(w.Get("x").toDouble(), 10);
        EXPECT_DOUBLE_EQ(w.Get("y").toDouble(), 200 - 10 - 50);
        EXPECT_EQ(w.anchoredPosition(), QVector2D(10, 10));
        // Stretched across the parent's width: the size delta is what the width adds to the span.
        w.SetAnchors({0, 0}, {1, 0});
        EXPECT_EQ(w.sizeDelta(), QVector2D(100 - 400, 50));
        // On the canvas: the parent lies at the top-left of the canvas, whose height depends on the window.
        const float canvasHeight = float(engine::CurrentCanvas().size.height());
        w.SetAnchors({0, 0}, {0, 0});
        EXPECT_NEAR(w.position().x(), 10, 1e-3);
        EXPECT_NEAR(w.position().y(), canvasHeight - 200 + 10, 1e-3);
        w.SetPosition({500, 600});
        EXPECT_NEAR(w.position().x(), 500, 1e-3);
        EXPECT_NEAR(w.position().y(), 600, 1e-3);
        // Rotation is counter-clockwise for the game and about the pivot.
        w.SetLocalRotation(90);
        EXPECT_DOUBLE_EQ(w.Get("rotation").toDouble(), -90);
        EXPECT_NEAR(w.position().x(), 500, 1e-3);
        EXPECT_NEAR(w.ToCanvas({10, 0}).y(), 610, 1e-3);
    }
}

}  // namespace
