// The scene starter: the match set-up it fills, two different opponents for three players, one for two,
// never its own warrior, and its test scene loaded 3 s of game time later.
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "engine/data/random.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/templates.h"
#include "match/user_data.h"
#include "support/game.h"
#include "tools/game_play_scene_test.h"

namespace {

TEST(SceneStarter, FillsTheSetUpWithDifferentOpponentsAndLoadsItsSceneLater) {
    test::Game game;
    RegisterScenes();
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::rules().Seed(seed);
        engine::Node working = engine::Instantiate("SceneStarterFixture");
        game.Step(0.1);
        ASSERT_EQ(UserData::opponentList.size(), 2u) << "seed " << seed;
        EXPECT_EQ(UserData::warriorTypeChoosen, WarriorType::Green);
        EXPECT_EQ(UserData::levelModeSelected, LevelMode::ThreePlayer);
        const auto& [first, second] = std::pair(UserData::opponentList[0], UserData::opponentList[1]);
        EXPECT_NE(first.oppoWarriorType, second.oppoWarriorType) << "seed " << seed;
        for (const auto& o : UserData::opponentList) EXPECT_NE(o.oppoWarriorType, WarriorType::Green);
        working.Destroy();
        game.Step(0.1);
    }
    engine::Node working = engine::Instantiate("SceneStarterFixture");
    auto* starter = working.Get<GamePlaySceneTest>();
    ASSERT_TRUE(starter);
    UserData::levelModeSelected = LevelMode::TwoPlayer;
    game.Step(2);
    EXPECT_TRUE(engine::LoadedScenes().empty() || engine::LoadedScenes().front().name() != "Kit");
    game.Step(1.5);
    ASSERT_FALSE(engine::LoadedScenes().empty());
    EXPECT_EQ(engine::LoadedScenes().front().name(), "Kit");
}

}  // namespace
