#pragma once
// The arenas of the world map and the tables that open them. data/arenas/arenas.csv lists the eight arenas
// in map order with their key (mode and layout), level-scene index and coin prices; data/arenas/
// progression_prod.csv and progression_test.csv are the two copies of the unlock rules, one row per arena:
// what counts towards opening it (battle wins or solved jigsaws) and how many it needs.
#include <QString>
#include <string_view>
#include <vector>

#include "core/shared_enums.h"
#include "shell/model/arena_progression.h"

// One arena of the map, as the map, its popup and the coin purchases read it.
struct ArenaEntry {
    QString name;
    Battlefield battlefield = Battlefield::NA;
    int levelIndex = 0;  // the level scene's build index
    LevelMode mode = LevelMode::NA;
    LayoutType layoutType = LayoutType::YLayout;
    bool canBuy = false;  // must be bought before play
    int arenaBuyPrice = 0;
    int arenaRepairPrice = 0;
    int arenaNightPrice = 0;
};

std::vector<ArenaEntry> LoadArenaEntries();
// The entry of an arena, or null.
const ArenaEntry* FindArena(const std::vector<ArenaEntry>& arenas, Battlefield battlefield);
const ArenaEntry* FindArena(const std::vector<ArenaEntry>& arenas, LevelMode mode, LayoutType layout);

// A progression table from data/ ("arenas/progression_prod.csv"); a bad row stops with its file and line.
ArenaProgressionData LoadArenaProgressionFile(std::string_view name);
ArenaProgressionData LoadArenaProgressionProd();
ArenaProgressionData LoadArenaProgressionTest();
// The copy the map reads: the test copy while the developer flag is set.
ArenaProgressionData LoadArenaProgression(bool arenaUnlockTestValues);
