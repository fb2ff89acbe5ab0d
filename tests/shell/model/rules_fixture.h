/*
 * Wires a PlayerRulesContext to small in-memory tables and to callbacks that append to vectors, so
 * a test can hand the context to the model's rules and then compare what they sent out. The
 * context points at the fixture's own tables and its callbacks capture this, so it is valid only
 * while that same fixture object lives; a copy would still refer to the first one.
 */
#pragma once
// A player model with the world its rules see: an experience table, an arena table and a level set up, with
// every outside effect recorded.
#include <QString>
#include <vector>

#include "shell/model/player_rules_context.h"
#include "shell/model/player_save_data.h"

namespace rules_test {

// An event logged by name alone has an empty param and the value 0, so a test can write it as just
// {"name"} and compare whole lists.
struct Event {
    QString name, param;
    int value = 0;
    bool operator==(const Event&) const = default;
};

struct RulesFixture {
    LevelSystem table;
    ArenaProgressionData arenas;
    PlayerRulesContext context;
    PlayerSaveData model;

    std::vector<std::pair<QString, int>> coins;
    std::vector<Event> events;
    std::vector<int> reported;
    std::vector<std::pair<LayoutType, LevelMode>> unlocked;

    RulesFixture() {
        // Levels begin at 0, 10, 35 and 100 experience; level 4 is the last.
        for (auto [level, xp] : {std::pair{1, 0}, {2, 10}, {3, 35}, {4, 100}})
            table.levelStats.emplace_back(level, xp);
        context.experience = &table;
        context.arenas = &arenas;
        context.level = LevelDetails(QStringLiteral("Dandak 1"));
        context.mode = LevelMode::ThreePlayer;
        context.layout = LayoutType::YLayout;
        context.warriorChosen = WarriorType::Green;
        context.xpCoinId = QStringLiteral("xp-coin");
        context.distributeCoins = [this](const QString& id, int amount) { coins.emplace_back(id, amount); };
        context.logEvent = [this](const QString& name) { events.push_back({name, {}, 0}); };
        context.logEventWithParam = [this](const QString& name, const QString& param, int value) {
            events.push_back({name, param, value});
        };
        context.reportExperience = [this](int xp) { reported.push_back(xp); };
        context.checkFBEvents = [this](LayoutType layout, LevelMode mode) {
            unlocked.emplace_back(layout, mode);
        };
    }

    void AddArena(LevelMode mode, LayoutType layout, SourceofUnlock source, int required) {
        // The context points at this table, so arenas added after construction are seen by the
        // next rule that runs.
        arenas.Arenas.push_back({QStringLiteral("arena"), layout, mode, source, required});
    }
};

}  // namespace rules_test
