// A level scene is dressed for the light the player chose on the arena map.
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "engine/runtime/scene.h"
#include "levels/level_scenes.h"
#include "match/user_data.h"
#include "platform/services.h"
#include "presentation/scenery/sky_manager.h"
#include "support/game.h"

namespace {

class LevelLight : public testing::TestWithParam<DayNight> {
protected:
    void SetUp() override {
        platform::Services::MakeCurrent(&services);
        RegisterScenes();
    }
    void TearDown() override {
        UserData::ResetData();
        UserData::selectedLightSettings = DayNight::Day;
        platform::Services::MakeCurrent(nullptr);
    }
    test::Game game;
    platform::Services services{{.dataFolder = game.dataFolder().path()}};
};

TEST_P(LevelLight, TheArenaAndItsSkyFollowTheChoice) {
    UserData::selectedLightSettings = GetParam();
    const engine::Scene scene = engine::LoadScene(LevelSceneIndex(Battlefield::Himalaya));
    game.Step(0.1);
    const engine::Node arena = scene.root().Find("arena");
    const bool night = GetParam() == DayNight::Night;
    EXPECT_EQ(arena.get()->property("night").toBool(), night);
    auto* sky = arena.Get<SkyManager>();
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->lightSetting(), night ? SkyManager::LightSetting::Night : SkyManager::LightSetting::Day);
}

INSTANTIATE_TEST_SUITE_P(Choices, LevelLight, testing::Values(DayNight::Day, DayNight::Night));

}  // namespace
