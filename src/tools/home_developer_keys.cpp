/*
 * Polls the keyboard once per Update() and turns key presses into changes to coins, save data or
 * the open prize wheel. Nothing is read unless the developer settings exist and have
 * KeyboardMapping on. Each action looks up its target at the moment of the press and does nothing
 * when that target is absent.
 */
#include "tools/home_developer_keys.h"

#include "core/dev_settings.h"
#include "engine/runtime/input.h"
#include "liveops/booster_manager.h"
#include "liveops/roulette/zuzuvid_roulette_popup.h"
#include "shell/user_interface.h"

namespace {

constexpr int kCoinGift = 1000;

// The member pointer chooses the flag, so one routine serves both keys. It flips the flag in a
// local copy, which takes effect only once handed back through SetPlayerSaveData().
void FlipAndSave(bool PlayerSaveData::*flag) {
    UserInterface* hub = UserInterface::instance();
    if (!hub) return;
    PlayerSaveData model = hub->playerSaveData();
    model.*flag = !(model.*flag);
    hub->SetPlayerSaveData(model);
}

// The prize wheel's popup while it is open.
ZuzuvidRoulettePopup* OpenRoulette() {
    UserInterface* hub = UserInterface::instance();
    if (!hub) return nullptr;
    // The cast yields null if the popup has another type, which the caller tests for.
    for (BaseScreen* popup : hub->OpenPopups())
        if (popup->screenName() == ScreenNames::ZuzuvidRoulette)
            return dynamic_cast<ZuzuvidRoulettePopup*>(popup);
    return nullptr;
}

// With the wheel open, a digit spins it onto the first slot of its reward.
void TestSpinKeys() {
    using R = RouletteWheelRewards;
    static constexpr std::pair<int, R> keys[] = {
        {Qt::Key_8, R::Redo},  {Qt::Key_2, R::XP},     {Qt::Key_7, R::coin1},  {Qt::Key_4, R::coin2},
        {Qt::Key_1, R::coin3}, {Qt::Key_3, R::Reroll}, {Qt::Key_6, R::Recard}, {Qt::Key_5, R::Rewind},
    };
    // The popups are searched only after a key matches, not on every frame.
    for (const auto& [key, reward] : keys)
        if (engine::KeyPressed(key))
            if (ZuzuvidRoulettePopup* wheel = OpenRoulette()) wheel->StartTestSpin(reward);
}

}  // namespace

void HomeDeveloperKeys::Update() {
    const DevSettings* dev = DevSettings::instance();
    if (!dev || !dev->KeyboardMapping) return;
    if (engine::KeyPressed(Qt::Key_C))
        if (BoosterManager* wallet = BoosterManager::instance())
            wallet->ModifyBoosterCounts(0, 0, 0, kCoinGift, false);
    if (engine::KeyPressed(Qt::Key_P)) FlipAndSave(&PlayerSaveData::dailyRewardClaimed);
    if (engine::KeyPressed(Qt::Key_R)) FlipAndSave(&PlayerSaveData::zuzuvidRouletteClaimed);
    TestSpinKeys();
}

ENGINE_BEHAVIOUR(HomeDeveloperKeys);
