// The graphics level reaches every arena on screen as soon as it is chosen.
#include <gtest/gtest.h>

#include "engine/runtime/templates.h"
#include "presentation/effects/graphics_quality.h"
#include "support/game.h"

namespace {

TEST(GraphicsLevel, AnArenaFollowsTheLevelAsItChanges) {
    test::Game game;
    engine::Node arena = engine::Instantiate("ArenaView");
    game.Step(0.05);
    EXPECT_TRUE(arena.get()->property("highQuality").toBool());
    GraphicsQuality::ChangeQualitySetting(GraphicsQuality::kLow);
    EXPECT_FALSE(arena.get()->property("highQuality").toBool());
    GraphicsQuality::ChangeQualitySetting(GraphicsQuality::kHigh);
    EXPECT_TRUE(arena.get()->property("highQuality").toBool());
    // Any stored value other than the high level draws as the low one.
    EXPECT_FALSE(GraphicsQuality::IsHigh(7));
}

}  // namespace
