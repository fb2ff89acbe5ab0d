// A match result: the arena's record, streaks, level progress, and after a win the unlocking and
// availability of every arena.
#include <algorithm>

#include "shell/model/player_rules_context.h"
#include "shell/model/player_save_data.h"

const ArenaProgressionData::Arena* ArenaProgressionData::Find(LevelMode mode, LayoutType layout) const {
    for (const Arena& arena : Arenas)
        if (arena.levelMode == mode && arena.layoutType == layout) return &arena;
    return nullptr;
}

// The pointer lasts only until a record is appended to _levelPerModeData, which may move them all.
PlayerSaveData::LevelDataPerMode* PlayerSaveData::FindLevelRecord(LevelMode mode, LayoutType layout) {
    for (LevelDataPerMode& record : _levelPerModeData)
        if (record.levelMode == mode && record.levelLayout == layout) return &record;
    return nullptr;
}

void PlayerSaveData::LevelProgressData::UpdateLevelWonData(int _starsAchived) {
    starsAchived = _starsAchived;
    isCompleted = true;
}

namespace {

using Model = PlayerSaveData;
using Result = Model::GameResult;

QString CurrentLevelName(const PlayerRulesContext& context) {
    return context.level ? context.level->LevelName : QString();
}

// The entry of that level, appended when missing.
Model::LevelProgressData& ProgressEntry(Model::LevelDataPerMode& record, const QString& name) {
    auto& list = record.levelProgressData;
    const auto found = std::ranges::find(list, name, &Model::LevelProgressData::levelName);
    if (found != list.end()) return *found;
    return list.emplace_back(name);
}

// Expects totals that already include this match, and _lastGameResult still holding the one
// before. A repeat of the last result extends its streak; a change clears the opposite one, so a
// loss after three wins gives 0 wins and 1 loss. A quit leaves both alone.
void UpdateStreaks(Model::LevelDataPerMode& record, Result result) {
    if (result == Result::Quit) return;
    // A sum of 1 means this is the arena's first counted match, with no earlier result to compare.
    const bool first = record._gameWon + record._gameLost == 1;
    if (first || result == record._lastGameResult) {
        ++(result == Result::Win ? record._consecutiveWins : record._consecutiveLosses);
    } else if (result == Result::Win) {
        record._consecutiveLosses = 0;
        ++record._consecutiveWins;
    } else {  // NA counts as a loss here
        record._consecutiveWins = 0;
        ++record._consecutiveLosses;
    }
}

void AddWinForWarrior(Model& model, WarriorType warrior) {
    auto& list = model.winsPerWarriorData;
    const auto found = std::ranges::find(list, warrior, &Model::WinsPerWarriorData::warriorType);
    if (found != list.end())
        ++found->wins;
    else
        list.emplace_back(warrior, 1);
}

// Runs before the unlock pass, so that arenas the model has no record of yet are judged in it too.
void AddMissingArenaRecords(Model& model, const ArenaProgressionData& table) {
    for (const auto& arena : table.Arenas)
        if (!model.FindLevelRecord(arena.levelMode, arena.layoutType))
            model._levelPerModeData.emplace_back(arena.levelMode, arena.layoutType, 0, 0, 0, 0, Result::NA);
}

void UpdateUnlocks(Model& model, const ArenaProgressionData& table, const PlayerRulesContext& context) {
    for (auto& record : model._levelPerModeData) {
        const auto* arena = table.Find(record.levelMode, record.levelLayout);
        if (!arena) continue;  // an arena the table no longer lists keeps its state
        const int count =
            arena->sourceofUnlock == SourceofUnlock::BattleWins ? model.totalWins : model.totalJigsawSolved;
        // With valueRequired 10 and additionalWinRequirement 5, a count of 14 locks the arena and
        // 15 opens it. An arena that was open is locked as well, so a raised requirement takes it
        // back.
        if (count < arena->valueRequired + model.additionalWinRequirement) {
            record.isUnLocked = false;
            record.isOneGamePlayed = false;
        } else if (!record.isUnLocked) {
            record.isUnLocked = true;
            // Reported only on the change from locked to unlocked, so later wins do not repeat the
            // event.
            if (context.checkFBEvents) context.checkFBEvents(record.levelLayout, record.levelMode);
        }
    }
}

// Bought arenas still below 20 wins each make the arenas that wait for wins unavailable, once there are
// more than three of them.
void UpdateAvailability(Model& model) {
    // Four bought arenas under 20 wins make waiting 4, so a record with winsForAvailable 35 is
    // unavailable at 30 total wins and available at 35.
    const auto waiting = std::ranges::count_if(
        model._levelPerModeData, [](const auto& record) { return record.isBought && record._gameWon < 20; });
    for (auto& record : model._levelPerModeData) {
        if (waiting <= 3 || model.totalWins >= record.winsForAvailable) {
            // With the threshold at 0 the record passes the test on later wins too, even if
            // waiting rises above 3 again.
            record.winsForAvailable = 0;
            record.isAvailable = true;
        } else {
            record.isAvailable = false;
        }
    }
}

void RecordWin(Model& model, size_t played, int starsEarned, bool isTestWin,
               const PlayerRulesContext& context) {
    // Counted first, because the unlock and availability tests and the name of a test win's entry
    // read this total.
    ++model.totalWins;
    AddWinForWarrior(model, context.warriorChosen);
    if (!context.InBonusLevel()) {
        ++model.totalNonBonusWins;
        ++model.totalWinStreak;
    }
    auto& record = model._levelPerModeData[played];
    // A test win gets a new entry named after the win total, such as "12"; a normal win updates
    // the current level's entry.
    auto& entry = isTestWin ? record.levelProgressData.emplace_back(QString::number(model.totalWins))
                            : ProgressEntry(record, CurrentLevelName(context));
    entry.UpdateLevelWonData(starsEarned);

    if (!context.arenas) return;
    // Appending may move the records, so record and entry must not be used from here on.
    AddMissingArenaRecords(model, *context.arenas);
    UpdateUnlocks(model, *context.arenas, context);
    UpdateAvailability(model);
}

}  // namespace

void PlayerSaveData::UpdateGameLevelData(LevelMode _mode, LayoutType layoutType, int WCap, int WLost,
                                         int matchWon, int matchLost, GameResult result, int starsEarned,
                                         bool isTestWin, const PlayerRulesContext& context) {
    LevelDataPerMode* found = FindLevelRecord(_mode, layoutType);
    if (!found) {
        _levelPerModeData.emplace_back(_mode, layoutType, matchWon, matchLost, WCap, WLost, result);
        return;
    }
    // By position: a win appends records, which moves them.
    const size_t played = size_t(found - _levelPerModeData.data());
    ++_gamesPlayed;
    found->_gameWon += matchWon;
    found->_gameLost += matchLost;
    found->_warirorsCaptured += WCap;
    found->_warriorsLost += WLost;
    // A quit keeps the phase and favourable flag of the earlier match, and so does a result
    // without a driver.
    if (result != GameResult::Quit && context.driver) {
        found->_previousPhase = context.driver->gamePhase;
        found->_isPreviousFavourable = context.driver->isFavourable;
    }
    // Must come after the totals above and before _lastGameResult is replaced, since it reads
    // both.
    UpdateStreaks(*found, result);
    found->_lastGameResult = result;
    if (matchWon != 0 || matchLost != 0) found->isOneGamePlayed = true;

    if (result == GameResult::Lost) ProgressEntry(*found, CurrentLevelName(context)).UpdateLevelLossData();
    if (result == GameResult::Win) RecordWin(*this, played, starsEarned, isTestWin, context);
    // Comes last because the win's unlock pass can lock the arena just played; it goes by index
    // since found may be stale by now.
    _levelPerModeData[played].isUnLocked = true;
}

// Returns a copy, so changes to it do not reach the model. A missing arena record or level entry
// is created first, and appended tells the caller that the model has a new level entry.
PlayerSaveData::LevelProgressData PlayerSaveData::GetCurrentLevel(const PlayerRulesContext& context,
                                                                  bool* appended) {
    if (appended) *appended = false;
    LevelDataPerMode* record = FindLevelRecord(context.mode, context.layout);
    if (!record)
        record = &_levelPerModeData.emplace_back(context.mode, context.layout, 0, 0, 0, 0, GameResult::NA);
    const QString name = CurrentLevelName(context);
    auto& list = record->levelProgressData;
    const auto found = std::ranges::find(list, name, &LevelProgressData::levelName);
    if (found != list.end()) return *found;
    if (appended) *appended = true;
    return list.emplace_back(name);
}
