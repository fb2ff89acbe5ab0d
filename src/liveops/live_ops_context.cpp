/*
 * Gives the live features null-tolerant access to the hub, analytics and settings singletons.
 * Reads fall back to defaults or false when a singleton is absent, and writes are then dropped.
 * Changes to the player model all pass through ChangePlayerWhen.
 */
#include "liveops/live_ops_context.h"

#include "core/dev_settings.h"
#include "core/engagement_manager.h"
#include "core/level_system.h"
#include "shell/model/data_manager.h"
#include "shell/user_interface.h"

namespace liveops {

void LogEvent(const QString& event) {
    if (auto* engagement = EngagementManager::instance()) engagement->LogFirebaseAnalytics(event);
}

bool PremiumVersion() {
    const auto* dev = DevSettings::instance();
    return dev && dev->premiumVersion;
}

const PlayerSaveData& RunTimeData() {
    static const PlayerSaveData defaults;
    const auto* hub = UserInterface::instance();
    return hub && hub->runTimeData() ? *hub->runTimeData() : defaults;
}

void ChangePlayer(const std::function<void(PlayerSaveData&)>& change) {
    ChangePlayerWhen([&](PlayerSaveData& model) {
        change(model);
        return true;
    });
}

bool ChangePlayerWhen(const std::function<bool(PlayerSaveData&)>& change) {
    auto* hub = UserInterface::instance();
    if (!hub) return false;
    // `change` works on a copy, so returning false leaves the stored model as it was. It must not
    // store the model itself through another call, since the write below would replace that result
    // with this copy.
    PlayerSaveData model = hub->playerSaveData();
    return change(model) && hub->SetPlayerSaveData(model);
}

PlayerRulesContext MenuRulesContext() {
    // Static because the returned context keeps a pointer to it; a local would be gone before the
    // caller used the context.
    static const LevelSystem experience = LevelSystem::FromDataFile();
    PlayerRulesContext context;
    context.experience = &experience;
    context.logEvent = [](const QString& event) { LogEvent(event); };
    UserInterface::LinkPlayerRules(context);
    return context;
}

bool ServerDateFetched() {
    const auto* data = DataManager::instance();
    return data && data->currentDate.date() > QDate(1, 1, 1);  // the placeholder before any read
}

}  // namespace liveops
