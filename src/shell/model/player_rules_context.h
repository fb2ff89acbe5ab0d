#pragma once
// What the player model's rules read of the game around them, and what they tell it. The hub fills one from
// the match set-up, the match driver, the arena table and the services at the moment of the call; tests fill
// one by hand. A hook left empty does nothing.
#include <QString>
#include <functional>
#include <optional>

#include "core/level_details.h"
#include "core/level_system.h"
#include "core/shared_enums.h"
#include "shell/model/arena_progression.h"

struct PlayerRulesContext {
    // The match driver of a loaded level scene, as the rules see it.
    struct Driver {
        bool isBonusLevel = false;
        int gamePhase = 0;
        bool isFavourable = false;
    };

    const LevelSystem* experience = nullptr;       // the experience table; none reads as an empty table
    const ArenaProgressionData* arenas = nullptr;  // the production arena table; none reads as no rows

    // The match set-up: the level details (none when no level is set up), the arena and the warrior.
    std::optional<LevelDetails> level;
    LevelMode mode = LevelMode::ThreePlayer;
    LayoutType layout = LayoutType::YLayout;
    WarriorType warriorChosen = WarriorType::NA;
    std::optional<Driver> driver;  // none on the menus

    bool warriorSleepSystem = true;  // the developer flag that lets winning warriors fall asleep
    QString xpCoinId;                // the rewards-store currency of experience

    // Sends coins to the rewards store (offline-safe; not awaited).
    std::function<void(const QString& coinId, int amount)> distributeCoins;
    std::function<void(const QString& event)> logEvent;
    std::function<void(const QString& event, const QString& param, int value)> logEventWithParam;
    // Reports the total experience to the games service's leaderboard.
    std::function<void(int totalXp)> reportExperience;
    // Logs the unlock event of an arena that has just opened.
    std::function<void(LayoutType, LevelMode)> checkFBEvents;

    int XpForLevel(int level) const { return experience ? experience->GetXPForLevel(level) : 0; }
    bool InBonusLevel() const { return driver && driver->isBonusLevel; }
    void Log(const QString& event) const {
        if (logEvent) logEvent(event);
    }
};
