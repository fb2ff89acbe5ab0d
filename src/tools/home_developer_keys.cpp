#include "tools/home_developer_keys.h"

#include "core/dev_settings.h"
#include "engine/runtime/input.h"
#include "liveops/booster_manager.h"
#include "shell/user_interface.h"

namespace {

constexpr int kCoinGift = 1000;

void FlipAndSave(bool PlayerSaveData::*flag) {
    UserInterface* hub = UserInterface::instance();
    if (!hub) return;
    PlayerSaveData model = hub->playerSaveData();
    model.*flag = !(model.*flag);
    hub->SetPlayerSaveData(model);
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
}

ENGINE_BEHAVIOUR(HomeDeveloperKeys);
