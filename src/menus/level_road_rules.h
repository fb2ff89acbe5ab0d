#pragma once
// The level road's rules that need no screen: repairing an arena's level progress from its win count, and
// which look (completed, current, locked) each level button gets. Levels cannot be replayed: only the
// current level opens the warrior choice.
#include <optional>
#include <vector>

#include "core/shared_enums.h"
#include "shell/model/player_save_data.h"

// Makes the arena's completed entries agree with its `_gameWon`: the first unfinished entries are marked won
// with 3 stars, and entries named after the battlefield ("Dandak0", ...) are appended only for the wins still
// missing, so earned stars are never overwritten and a second visit changes nothing. True when the model
// changed and must be written back. The arena's record must exist.
bool RepairLevelProgress(PlayerSaveData& model, LevelMode mode, LayoutType layout, Battlefield battlefield);

enum class LevelLook { Completed, Current, Locked };

struct RoadLooks {
    std::vector<LevelLook> looks;  // one per level, in road order
    std::vector<int> stars;        // the stars a completed level shows; 0 for the others
    // The level the road centres on: the current one, else the last current look given, else the last level.
    std::optional<size_t> activeLevel;
};

// The looks of a road of `levelCount` levels from the arena's progress entries (entry i is level i + 1).
RoadLooks ComputeRoadLooks(const std::vector<PlayerSaveData::LevelProgressData>& progress, size_t levelCount);

// The first-visit hint (the tint and the pointing finger on level 1): shown while the player has neither won
// nor lost a match anywhere.
bool ShowsFirstVisitHint(const PlayerSaveData& model);
