#pragma once
// Daily missions: eight goals that start afresh on each new server day. Progress is derived from the
// player model's lifetime counters minus the day's baselines; only the baselines, the advertisement flags
// and the claimed ids are saved.
#include <QString>
#include <vector>

#include "engine/data/record.h"
#include "shell/model/player_save_data.h"

struct DailyMissionSO {
    QString id;  // "Daily1".."Daily5", "DailyRV1".."DailyRV3"
    QString titleString;
    QString descriptionString;  // "{count}" becomes descrptionCount in the visit and advertisement missions
    QString mainIconSprite;
    int currentValue = 0;  // not stored
    int maxValue = 1;
    int descrptionCount = 0;
    QString eventString;

    // `missions` is the whole list, read by "Daily5"; `forced` is the developer list of forced positions.
    void UpdateCurrentVal(const PlayerSaveData& model, const std::vector<DailyMissionSO>& missions,
                          const std::vector<bool>& forced);
    void ResetCurrentVal() { currentValue = 0; }
    bool IsComplete() const { return currentValue >= maxValue; }
    // The row's line: "3/5 " and the description for a counted mission.
    QString Description() const;
    // The reward row: the id's last digit; for an advertisement mission that digit + the list's length - 1.
    int RewardRow(size_t missionCount) const;
    bool IsAdMission() const { return id.startsWith(QLatin1String("DailyRV")); }
};
ENGINE_RECORD(DailyMissionSO, id, titleString, descriptionString, mainIconSprite, currentValue, maxValue,
              descrptionCount, eventString)

// The shipped missions, "Daily5" last; throws when an id is unknown or repeated.
std::vector<DailyMissionSO> LoadDailyMissions();

void UpdateAllMissions(std::vector<DailyMissionSO>& missions, const PlayerSaveData& model,
                       const std::vector<bool>& forced);

// The day's reset on the model: when `lastDate` differs from `gameDate`, new baselines, an empty claimed
// list and the new date. Returns whether it reset.
bool ResetMissionDay(PlayerSaveData& model, const QString& gameDate);
