// The weapon skin the player chose in the collections is the one every capture of the match shows, whoever
// captures and whoever is captured.
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "engine/runtime/scene.h"
#include "levels/level_match.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "shell/hub_fixture.h"
#include "warriors/capture_vfx.h"
#include "warriors/warrior_controller.h"

namespace {

class WeaponSkin : public shell_test::HubTest {
protected:
    ~WeaponSkin() override {
        if (level) engine::UnloadScene(level);
        game.Step(0.1);
    }
    GameController* OpenMatch(WeaponType weapon) {
        PlayerSaveData model;
        model.isFTUECompleted = model.oftueGameCompleted = model.isProfileCreated = true;
        model.skinCollections.weaponSkins = {WeaponType::Sword, weapon};
        model.skinCollections.selectedWeaponSkin = weapon;
        StorePlayer(model);
        OpenHub();
        game.Step(0.5);
        RegisterScenes();
        level = engine::LoadScene("Thar", engine::LoadMode::Additive);
        auto* match = level.root().Find("match").Get<LevelMatch>();
        if (!match ||
            !game.StepUntil([&] { return match->driver() && !match->driver()->ActiveSeats().empty(); }, 1))
            return nullptr;
        return match->driver();
    }
    engine::Scene level;
};

TEST_F(WeaponSkin, EveryCaptureOfTheMatchShowsThePlayersChosenWeapon) {
    GameController* driver = OpenMatch(WeaponType::Axe);
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->selectedWeaponSkin, WeaponType::Axe);
    // A bot's warrior struck by anyone plays the axe, not the sword every new player owns.
    PlayerController* bot = nullptr;
    for (PlayerController* seat : driver->ActiveSeats())
        if (seat != driver->GetNonBotPlayer()) bot = seat;
    ASSERT_TRUE(bot && !bot->warriorControllers.empty());
    WarriorController* victim = bot->warriorControllers.front();
    victim->PlayCaptureVFX(victim->currentCell, victim);
    ASSERT_NE(victim->CaptureVfxOf(WeaponType::Axe), nullptr);
    EXPECT_TRUE(victim->CaptureVfxOf(WeaponType::Axe)->node().activeSelf());
    EXPECT_FALSE(victim->CaptureVfxOf(WeaponType::Sword)->node().activeSelf());
}

}  // namespace
