/*
 * Decides what an arena's saved record and the unlock table allow the player to do, and applies
 * purchases and sleep thresholds to a model. The free functions work on a model the caller passes
 * in and leave saving to the caller. ArenaProgressManager instead reads a shared read-only model
 * from the hub, and changes it by writing back an altered copy. CheckEnviromentStatus has to come
 * first, since it takes the win and jigsaw totals and the table that later queries use.
 */
#include "menus/arena_progress.h"

#include <algorithm>
#include <stdexcept>

#include "match/board/match_types.h"
#include "shell/model/player_rules_context.h"

namespace {

using Model = PlayerSaveData;

int BoughtArenasBelowTwentyWins(const Model& model) {
    return int(std::ranges::count_if(
        model._levelPerModeData, [](const auto& record) { return record.isBought && record._gameWon < 20; }));
}

bool Contains(const std::vector<Battlefield>& list, Battlefield battlefield) {
    return std::ranges::find(list, battlefield) != list.end();
}

// The result points into the model's own list, so it must not be kept once that model is replaced
// or its records change.
const Model::LevelDataPerMode* FindRecord(const Model& model, LevelMode mode, LayoutType layout) {
    const auto found = std::ranges::find_if(model._levelPerModeData, [&](const auto& record) {
        return record.levelMode == mode && record.levelLayout == layout;
    });
    return found == model._levelPerModeData.end() ? nullptr : &*found;
}

// The record of an arena; the rules expect the status check to have created it.
Model::LevelDataPerMode& RecordOf(Model& model, LevelMode mode, LayoutType layout) {
    if (Model::LevelDataPerMode* record = model.FindLevelRecord(mode, layout)) return *record;
    throw std::logic_error(fmt::format("no arena record for {} {}", Name(mode), Name(layout)));
}

}  // namespace

ArenaState StateOf(const ArenaEntry& arena, const PlayerSaveData& model, bool isUnlocked, bool isAvailable) {
    if (!isUnlocked) return ArenaState::Locked;
    const Model::LevelDataPerMode* record = FindRecord(model, arena.mode, arena.layoutType);
    // An arena that can be bought but has no record yet counts as not bought, so it is for sale.
    const bool bought = !arena.canBuy || (record && record->isBought);
    if (!bought) return ArenaState::ForSale;
    return isAvailable ? ArenaState::Playable : ArenaState::Asleep;
}

bool IsNightOpen(const PlayerSaveData& model, Battlefield battlefield) {
    return Contains(model.nightArenas, battlefield);
}

int WinsToWake(const PlayerSaveData::LevelDataPerMode& record, int totalWins) {
    // A threshold of 7 with 5 wins gives 2; with 7 wins the difference is 0 and the result is
    // still 1.
    return std::max(1, record.winsForAvailable - totalWins);
}

bool SetSleepThreshold(PlayerSaveData& model, LevelMode mode, LayoutType layout, Battlefield battlefield) {
    if (Contains(model.repairedArenas, battlefield)) return false;
    // With 3 bought arenas below 20 wins and 10 total wins the threshold is 3 + 10 - 1 = 12, so
    // the more such arenas there are, the longer one sleeps.
    const int threshold = BoughtArenasBelowTwentyWins(model) + model.totalWins - 1;
    Model::LevelDataPerMode* record = model.FindLevelRecord(mode, layout);
    // An unchanged threshold reports false, so true always means the record differs from before.
    if (!record || record->winsForAvailable == threshold) return false;
    record->winsForAvailable = threshold;
    return true;
}

void BuyArena(PlayerSaveData& model, LevelMode mode, LayoutType layout) {
    RecordOf(model, mode, layout).isBought = true;
}

void RepairArena(PlayerSaveData& model, LevelMode mode, LayoutType layout, Battlefield battlefield) {
    // The record is fetched first, so a missing one throws before the repaired list is touched.
    // Once listed there, the battlefield is skipped by SetSleepThreshold and its threshold stays
    // 0.
    Model::LevelDataPerMode& record = RecordOf(model, mode, layout);
    if (!Contains(model.repairedArenas, battlefield)) model.repairedArenas.push_back(battlefield);
    record.isAvailable = true;
    record.winsForAvailable = 0;
}

void BuyNightMode(PlayerSaveData& model, Battlefield battlefield) {
    if (!Contains(model.nightArenas, battlefield)) model.nightArenas.push_back(battlefield);
}

ArenaProgressManager::Status ArenaProgressManager::CheckEnviromentStatus(LayoutType layoutType,
                                                                         LevelMode levelMode) {
    Refresh();
    // These totals stay fixed until the next status check; the Refresh in other queries replaces
    // the model but not them.
    totalWins = model->totalWins;
    totalJigsawSolved = model->totalJigsawSolved;
    progressionData = hub.arenaProgression();
    if (!FindRecord(*model, levelMode, layoutType)) {
        // The shared model is const, so the new record goes into a copy that is written through
        // the hub. The same write marks the profile as created and oftueGameCompleted as true.
        PlayerSaveData copy = *model;
        copy.UpdateGameLevelData(levelMode, layoutType, 0, 0, 0, 0, Model::GameResult::NA, 1, false, {});
        copy.oftueGameCompleted = true;
        copy.isProfileCreated = true;
        hub.write(copy);
        Refresh();
    }
    if (totalWins == 0) {
        const bool open = layoutType == LayoutType::Circuit && levelMode == LevelMode::TwoPlayer;
        return {open, open};
    }
    // Looked up anew because Refresh may have swapped the model since the first search.
    const Model::LevelDataPerMode* record = FindRecord(*model, levelMode, layoutType);
    return {record->isUnLocked, record->isAvailable};
}

bool ArenaProgressManager::CheckEnviromentForPlayedOnce(LayoutType layoutType, LevelMode levelMode) {
    Refresh();
    const Model::LevelDataPerMode* record = FindRecord(*model, levelMode, layoutType);
    return record && record->isOneGamePlayed;
}

SourceofUnlock ArenaProgressManager::CheckSourceOfUnlock(LayoutType layoutType, LevelMode levelMode) {
    Refresh();
    return Row(layoutType, levelMode).sourceofUnlock;
}

int ArenaProgressManager::CheckRequiredWins(LayoutType layoutType, LevelMode levelMode) {
    Refresh();
    const auto& row = Row(layoutType, levelMode);
    // Needing 5 wins with 3 taken gives 2; the result is zero or negative once the requirement is
    // met. Every source other than BattleWins is measured against solved jigsaws.
    return row.valueRequired -
           (row.sourceofUnlock == SourceofUnlock::BattleWins ? totalWins : totalJigsawSolved);
}

// Reads the model held from the last refresh without fetching a newer one, and gives 0 before the
// first refresh or without a record.
int ArenaProgressManager::GetArenaWins(LayoutType layoutType, LevelMode levelMode) const {
    const Model::LevelDataPerMode* record = model ? FindRecord(*model, levelMode, layoutType) : nullptr;
    return record ? record->_gameWon : 0;
}

// The reference points into the table copied by the last status check, and the next check
// overwrites that table.
const ArenaProgressionData::Arena& ArenaProgressManager::Row(LayoutType layoutType,
                                                             LevelMode levelMode) const {
    if (const auto* row = progressionData.Find(levelMode, layoutType)) return *row;
    throw std::logic_error(
        fmt::format("the arena table has no row for {} {}", Name(levelMode), Name(layoutType)));
}
