/*
 * Turns stored progress into what the road shows. RepairLevelProgress edits the model it is given
 * in place and leaves saving to its caller, while ComputeRoadLooks and ShowsFirstVisitHint only
 * read.
 */
#include "menus/level_road_rules.h"

#include <QString>
#include <algorithm>

bool RepairLevelProgress(PlayerSaveData& model, LevelMode mode, LayoutType layout, Battlefield battlefield) {
    PlayerSaveData::LevelDataPerMode* record = model.FindLevelRecord(mode, layout);
    if (!record) return false;
    auto& entries = record->levelProgressData;
    const auto completed = std::ranges::count_if(entries, &PlayerSaveData::LevelProgressData::isCompleted);
    // With 5 wins and 4 entries of which 3 are completed, missing is 2: the unfinished entry is
    // marked won and one new entry is appended. More completed entries than wins gives a negative
    // number, and nothing is taken back.
    int missing = record->_gameWon - int(completed);
    if (missing < 1) return false;
    for (auto& entry : entries) {
        if (missing == 0) break;
        if (entry.isCompleted) continue;
        entry.UpdateLevelWonData(3);
        --missing;
    }
    const QString prefix = QString::fromUtf8(Name(battlefield));
    for (int i = 0; i < missing; ++i) entries.emplace_back(prefix + QString::number(i)).UpdateLevelWonData(3);
    return true;
}

namespace {

void SetLook(RoadLooks& road, size_t level, LevelLook look) {
    if (level >= road.looks.size()) return;  // a level the table does not have
    road.looks[level] = look;
    if (look == LevelLook::Current) road.activeLevel = level;
}

}  // namespace

RoadLooks ComputeRoadLooks(const std::vector<PlayerSaveData::LevelProgressData>& progress,
                           size_t levelCount) {
    RoadLooks road;
    road.looks.assign(levelCount, LevelLook::Locked);
    road.stars.assign(levelCount, 0);
    if (levelCount > 0) road.activeLevel = levelCount - 1;
    const size_t n = progress.size();
    for (size_t i = 0; i < n && i < levelCount; ++i) {
        if (progress[i].isCompleted) {
            road.looks[i] = LevelLook::Completed;
            road.stars[i] = progress[i].starsAchived;
        } else {
            // An unfinished entry before the last one also gets Current; each later Current look
            // overwrites activeLevel.
            SetLook(road, i, LevelLook::Current);
        }
    }
    if (n == 0) {
        SetLook(road, 0, LevelLook::Current);
    } else if (progress[n - 1].isCompleted) {
        // With the whole road completed, n is at least levelCount, so SetLook ignores the call and
        // activeLevel stays on the last level.
        SetLook(road, n, LevelLook::Current);
    } else {
        SetLook(road, n - 1, LevelLook::Current);
        SetLook(road, n, LevelLook::Locked);
    }
    return road;
}

bool ShowsFirstVisitHint(const PlayerSaveData& model) {
    if (model.totalWins != 0) return false;
    return std::ranges::all_of(model._levelPerModeData,
                               [](const auto& record) { return record._gameLost == 0; });
}
