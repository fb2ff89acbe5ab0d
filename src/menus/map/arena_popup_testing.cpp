// The arena popup's developer testing: wins and losses recorded on the open arena without a match, by the
// testing canvas or, with the developer keys on, by V for a win.
#include "core/dev_settings.h"
#include "core/engagement_manager.h"
#include "engine/runtime/input.h"
#include "menus/arena_tables.h"
#include "menus/map/arena_map_screen.h"
#include "menus/map/arena_popup.h"
#include "shell/model/player_rules_context.h"
#include "shell/profile/profile_tables.h"
#include "shell/user_interface.h"

void ArenaPopup::Update() {
    const auto* dev = DevSettings::instance();
    if (dev && dev->KeyboardMapping && panel.activeSelf() && engine::KeyPressed(Qt::Key_V))
        UpdateTotalWins(1);
}

void ArenaPopup::UpdateTotalWins(int value) {
    if (!map) return;
    auto* hub = UserInterface::instance();
    PlayerSaveData model = hub->playerSaveData();
    const auto record = std::ranges::find_if(model._levelPerModeData, [&](const auto& entry) {
        return entry.levelMode == map->levelMode && entry.levelLayout == map->layoutType;
    });
    if (record == model._levelPerModeData.end()) return;
    const auto* dev = DevSettings::instance();
    // A resting arena that has not yet counted its wake-up wins starts counting from here.
    if (dev && dev->ArenaSleepSystem &&
        std::ranges::count(model.repairedArenas, current.arena.battlefield) == 0 &&
        record->winsForAvailable == 0) {
        const auto playing = std::ranges::count_if(
            model._levelPerModeData, [](const auto& entry) { return entry.isBought && entry._gameWon < 20; });
        record->winsForAvailable = int(playing) + model.totalWins - 1;
    }
    record->_previousPhase = 0;
    record->_isPreviousFavourable = false;
    static const ArenaProgressionData arenas = LoadArenaProgressionProd();
    PlayerRulesContext context;
    context.experience = &profile::Levels();
    context.arenas = &arenas;
    context.mode = map->levelMode;
    context.layout = map->layoutType;
    context.logEvent = [](const QString& event) {
        if (auto* engagement = EngagementManager::instance()) engagement->LogFirebaseAnalytics(event);
    };
    UserInterface::LinkPlayerRules(context);
    using Result = PlayerSaveData::GameResult;
    const bool won = value >= 1;
    model.UpdateGameLevelData(map->levelMode, map->layoutType, 0, 0, value, 0,
                              won ? Result::Win : Result::Lost, 1, won, context);
    if (!won) model.totalWinStreak = 0;
    totalWinsText.SetText("Total wins: " + QString::number(model.totalWins));
    hub->SetPlayerSaveData(model);
}
