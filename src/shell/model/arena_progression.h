#pragma once
// The arena rules table: one row per arena, with what unlocks it. The result rule always reads the
// production copy.
#include <QString>
#include <vector>

#include "core/shared_enums.h"

struct ArenaProgressionData {
    struct Arena {
        QString Name;
        LayoutType layoutType = LayoutType::YLayout;
        LevelMode levelMode = LevelMode::ThreePlayer;
        SourceofUnlock sourceofUnlock = SourceofUnlock::BattleWins;
        int valueRequired = 0;
    };
    std::vector<Arena> Arenas;

    // The first row of that mode and layout, or null.
    const Arena* Find(LevelMode mode, LayoutType layout) const;
};
