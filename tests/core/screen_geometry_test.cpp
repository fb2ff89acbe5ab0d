#include <gtest/gtest.h>

#include "core/screen_geometry.h"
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
    EXPECT_TRUE(CommonGameObjectUtilities::IsVisibleFrom(across));
    EXPECT_FALSE(CommonGameObjectUtilities::IsFullyVisibleFrom(across));
    EXPECT_FALSE(CommonGameObjectUtilities::IsVisibleFrom(engine::Widget()));
    root.Destroy();
    game.Step(1.0 / 60);
}

}  // namespace
