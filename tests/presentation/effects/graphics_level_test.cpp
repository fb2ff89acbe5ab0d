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

// The depth pass goes with the level an arena opened at: turned off while it shows, the window went on
// drawing its board and bushes against a stale depth.
TEST(GraphicsLevel, AnArenaKeepsTheDepthPassOfTheLevelItOpenedAt) {
    test::Game game;
    for (const int level : {GraphicsQuality::kLow, GraphicsQuality::kHigh}) {
        GraphicsQuality::ChangeQualitySetting(level);
        engine::Node arena = engine::Instantiate("ArenaView");
        game.Step(0.05);
        const bool high = GraphicsQuality::IsHigh(level);
        EXPECT_EQ(arena.get()->property("depthFirst").toBool(), high) << level;
        GraphicsQuality::ChangeQualitySetting(high ? GraphicsQuality::kLow : GraphicsQuality::kHigh);
        EXPECT_EQ(arena.get()->property("highQuality").toBool(), !high) << level;
        EXPECT_EQ(arena.get()->property("depthFirst").toBool(), high) << level;
        arena.Destroy();
        game.Step(0.05);
    }
    GraphicsQuality::ChangeQualitySetting(GraphicsQuality::kHigh);
}

}  // namespace
