// A level scene is dressed for the light the player chose on the arena map.
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "engine/runtime/node3d.h"
#include "engine/runtime/scene.h"
#include "levels/level_match.h"
#include "levels/level_scenes.h"
#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "match/user_data.h"
#include "platform/services.h"
#include "presentation/scenery/sky_manager.h"
#include "support/game.h"
#include "warriors/warrior_controller.h"

namespace {

// Each test runs once by day and once by night, on a match level loaded with the fixture's own
// services.
class LevelLight : public testing::TestWithParam<DayNight> {
protected:
    void SetUp() override {
        platform::Services::MakeCurrent(&services);
        RegisterScenes();
    }
    // The light is put back to Day in a step of its own, so a night run does not leave it behind.
    // The current services are cleared here because the member they point to is destroyed with the
    // fixture, after this.
    void TearDown() override {
        UserData::ResetData();
        UserData::selectedLightSettings = DayNight::Day;
        platform::Services::MakeCurrent(nullptr);
    }
    // Must stay declared before services, whose initializer reads the game's data folder: members
    // are built in the order of declaration.
    test::Game game;
    platform::Services services{{.dataFolder = game.dataFolder().path()}};
};

TEST_P(LevelLight, TheArenaAndItsSkyFollowTheChoice) {
    // Set before the scene loads, since the level is dressed from this choice.
    UserData::selectedLightSettings = GetParam();
    const engine::Scene scene = engine::LoadScene(LevelSceneIndex(Battlefield::Himalaya));
    game.Step(0.1);
    const engine::Node arena = scene.root().Find("arena");
    const bool night = GetParam() == DayNight::Night;
    EXPECT_EQ(arena.get()->property("night").toBool(), night);
    // The arena's view and its sky manager each hold the light, so both are checked.
    auto* sky = arena.Get<SkyManager>();
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->lightSetting(), night ? SkyManager::LightSetting::Night : SkyManager::LightSetting::Day);
}

// The seats' home arrows take the colour that the arena's scenery authors for the light of the match.
TEST_P(LevelLight, TheHomeArrowsWearTheArenasColourForTheLight) {
    UserData::selectedLightSettings = GetParam();
    const bool night = GetParam() == DayNight::Night;
    std::vector<QColor> shown;
    for (Battlefield field : {Battlefield::Thar, Battlefield::Dakkhan}) {
        const engine::Scene scene = engine::LoadScene(LevelSceneIndex(field));
        auto* level = scene.root().Find("match").Get<LevelMatch>();
        // Steps for up to 5 s until the match has a driver with an active seat. The driver is
        // tested first because it may still be null, and the front() calls below need a seat in
        // the list.
        ASSERT_TRUE(
            game.StepUntil([&] { return level->driver() && !level->driver()->ActiveSeats().empty(); }, 5));
        game.Step(0.1);
        const QObject* scenery = scene.root().Find("arena").get()->property("scenery").value<QObject*>();
        // Read from the scenery itself, so the test holds no colours of its own.
        const QColor authored =
            scenery->property(night ? "arrowsColorNight" : "arrowsColorDay").value<QColor>();
        // A missing or misnamed property would give an invalid colour, which stops the test here.
        ASSERT_TRUE(authored.isValid());
        PlayerController* seat = level->driver()->ActiveSeats().front();
        seat->PlayHomeDirectionArrows(true);
        int arrows = 0;
        for (const CellHandler* cell : seat->GetWarriors().front()->currentPath) {
            const QObject* node = cell->node().get();
            // Only some cells of the path show an arrow; the others are skipped and their colour
            // is not checked.
            if (!node->property("homeArrowShown").toBool()) continue;
            ++arrows;
            EXPECT_EQ(node->property("homeArrowColor").value<QColor>(), authored)
                << cell->cellId.toStdString();
        }
        // Without this, a path with no arrows shown would pass with nothing compared.
        EXPECT_GT(arrows, 0);
        shown.push_back(authored);
        seat->PlayHomeDirectionArrows(false);
        engine::UnloadScene(scene);
        game.Step(0.1);
    }
    // Both entries exist here, as a failed assertion in the loop would have left the test.
    EXPECT_NE(shown[0], shown[1]);  // each arena authors its own
}

INSTANTIATE_TEST_SUITE_P(Choices, LevelLight, testing::Values(DayNight::Day, DayNight::Night));

}  // namespace
