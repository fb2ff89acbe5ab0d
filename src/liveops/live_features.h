#pragma once
// The live features' shared lists, which the hub reaches through here: the achievements with their
// ordered titles, the daily missions, the advertisement mission last asked for and the notice of a
// rewarded advertisement that could not be had. Also the counts the home screen shows, the claims, and the
// missions' daily reset.
#include <QString>
#include <vector>

#include "core/event_list.h"
#include "core/singleton.h"
#include "liveops/achievements.h"
#include "liveops/daily_missions.h"

class LiveFeatures : public SingletonBaseClass<LiveFeatures> {
public:
    AchivementsListSO achivementsSO;
    std::vector<QString> achievementOrderList;
    std::vector<DailyMissionSO> dailyMissionSOs;
    QString adRewardSO;  // id of the advertisement mission whose button asked last
    EventList<> failedReloadRewardAd;

    // Achievements.
    void InitAchivemnets();
    int GetCompletedAchivements();
    int GetUnClaimedAchivements() const;
    // Credits the achievement's row, opens the chest, records the title and logs the event.
    void ClaimAchievement(const AchivementSO& achievement);

    // Daily missions.
    DailyMissionSO* Mission(const QString& id);
    void UpdateMissions();
    int GetUnClaimedMissions() const;
    void ClaimMission(const DailyMissionSO& mission);
    // Starts a new day when the server date has moved on. Before any server date is read in this run
    // there is nothing to compare with, so nothing happens.
    void RunDailyReset();
    // The earned reward of the advertisement mission `adRewardSO`.
    void EarnAdMission();

protected:
    void Awake() override;

private:
    std::vector<bool> ForcedMissions() const;
};
