/*
 * Checks screen geometry against small fixture pages in a headless game: first how much of a
 * rectangle is on the screen, then where a world point falls on a canvas rectangle and whether
 * material colours arrive. Each test destroys its page and steps one frame, so that the removal is
 * carried out while the game still exists.
 */
#include <gtest/gtest.h>

#include "core/screen_geometry.h"
#include "engine/runtime/canvas.h"
#include "engine/runtime/templates.h"
#include "support/game.h"

namespace {

TEST(ScreenGeometry, CountsTheCornersOfARectangleThatFallOnTheScreen) {
    test::Game game;
    const engine::Node root = engine::Instantiate("CoreVisibilityFixture");
    const auto corners = [&](const char* name) {
        return CommonGameObjectUtilities::CountCornersVisibleFrom(engine::Widget(root.Find(name)));
    };
    EXPECT_EQ(corners("inside"), 4);
    EXPECT_EQ(corners("acrossTheRightEdge"), 2);
    EXPECT_EQ(corners("belowTheBottom"), 0);
    const engine::Widget across(root.Find("acrossTheRightEdge"));
    // Two corners out of four are enough to be visible, but not to be fully visible.
    EXPECT_TRUE(CommonGameObjectUtilities::IsVisibleFrom(across));
    EXPECT_FALSE(CommonGameObjectUtilities::IsFullyVisibleFrom(across));
    // An empty widget gives false and needs no check by the caller.
    EXPECT_FALSE(CommonGameObjectUtilities::IsVisibleFrom(engine::Widget()));
    root.Destroy();
    game.Step(1.0 / 60);
}

}  // namespace

namespace {

// The 3D fixture's camera looks down the game's +z at the origin from 500 behind it.
TEST(ScreenGeometry, AWorldPointMapsOntoACentredCanvasAndMaterialsTakeTheirColours) {
    test::Game game;
    const engine::Node page = engine::Instantiate("World3DFixture");
    const engine::Camera camera(page.Find("camera"));
    const engine::Widget box(page.Find("box"));  // 200 x 200 units
    // The camera looks at the origin, so that point must land in the middle of the rectangle,
    // which is (0, 0) here.
    const QVector3D centre = CommonGameObjectUtilities::ConvertWorldSpaceToScreenUI(box, {0, 0, 0}, camera);
    EXPECT_NEAR(centre.x(), 0, 0.5);
    EXPECT_NEAR(centre.y(), 0, 0.5);
    // Right and up in the world are right and up on the canvas, scaled by the rectangle against the screen.
    const QVector3D upRight =
        CommonGameObjectUtilities::ConvertWorldSpaceToScreenUI(box, {100, 100, 0}, camera);
    const QVector3D seen = camera.WorldToCanvas({100, 100, 0});
    const QSizeF screen = engine::CurrentCanvas().size;
    // Dividing by the screen size gives a share from 0 to 1, and taking away 0.5 moves zero to the
    // centre. A point three quarters of the way across would give (0.75 - 0.5) * 200 = 50.
    EXPECT_NEAR(upRight.x(), (seen.x() / screen.width() - 0.5) * 200, 0.01);
    EXPECT_NEAR(upRight.y(), (seen.y() / screen.height() - 0.5) * 200, 0.01);
    // The expected values come from the same camera, so an axis flipped there would pass the
    // comparisons above; the signs are checked on their own.
    EXPECT_GT(upRight.x(), 0);
    EXPECT_GT(upRight.y(), 0);
    EXPECT_EQ(upRight.z(), 0);

    const engine::MeshView toy(page.Find("toy"));
    CommonGameObjectUtilities::ChangeMaterialColor(toy, QColor("#6E1423"));
    CommonGameObjectUtilities::ChangeEmmisionColor(toy, QColor("#F6D06F"));
    // Both colours are read after both writes, so one overwriting the other would show.
    EXPECT_EQ(toy.materialValue("baseColor").value<QColor>(), QColor("#6E1423"));
    EXPECT_EQ(toy.materialValue("emissionColor").value<QColor>(), QColor("#F6D06F"));
    page.Destroy();
    game.Step(1.0 / 60);
}

}  // namespace
