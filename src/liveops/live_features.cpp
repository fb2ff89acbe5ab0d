/*
 * Holds the achievement and daily mission lists and works out completion, claims and the daily
 * reset from them and the player model. Progress lives in the list entries, while claimed titles
 * and ids live in the model, so an unclaimed count is what is complete in the one and absent from
 * the other. Claims pay through the reward manager and then record themselves in the model. Model
 * changes go through `liveops::ChangePlayer` or `ChangePlayerWhen`.
 */
#include "liveops/live_features.h"

#include <array>

#include "core/dev_settings.h"
#include "liveops/live_ops_context.h"
#include "liveops/reward_manager.h"
#include "platform/services.h"
#include "shell/model/data_manager.h"

ENGINE_BEHAVIOUR(LiveFeatures);

namespace {
bool Contains(const std::vector<QString>& list, const QString& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// Both calls need the same source and row: the first credits the reward and fills what is to be
// shown, the second sets the return screen and opens the reward screen. Without a reward manager
// neither happens.
void Reward(RewardSource source, int row) {
    if (auto* rewards = RewardManager::instance()) {
        rewards->SetRewardCounts(source, row);
        rewards->GiveReward(source, row);
    }
}
}  // namespace

void LiveFeatures::Awake() {
    SingletonBaseClass::Awake();
    if (!IsInstance()) return;
    // The order list comes first because LoadAchievements takes it; a duplicate instance has
    // already returned and loads nothing.
    achievementOrderList = LoadAchievementOrder();
    achivementsSO = LoadAchievements(achievementOrderList);
    dailyMissionSOs = LoadDailyMissions();
}

void LiveFeatures::InitAchivemnets() {
    achivementsSO.InitAchivemnets(liveops::RunTimeData());
}

int LiveFeatures::GetCompletedAchivements() {
    const auto& all = achivementsSO.allAchivementSOs;
    const int completed =
        int(std::count_if(all.begin(), all.end(), [](const auto& a) { return a.IsComplete(); }));
    static constexpr std::array<int, 6> milestones = {1, 5, 10, 15, 20, 30};
    // Only an exact count matches, and the preference key keeps each milestone to one event across
    // runs. With 5 complete, `i` is 1, so the key is Achive_2_Done and the event
    // Total_Missions_Complete_5; with 7 nothing is logged.
    for (size_t i = 0; i < milestones.size(); ++i) {
        if (completed != milestones[i]) continue;
        const QString key = QStringLiteral("Achive_%1_Done").arg(i + 1);
        auto& preferences = platform::services().preferences();
        if (preferences.HasKey(key)) continue;
        liveops::LogEvent(QStringLiteral("Total_Missions_Complete_%1").arg(milestones[i]));
        preferences.SetInt(key, 1);
    }
    return completed;
}

int LiveFeatures::GetUnClaimedAchivements() const {
    const auto& claimed = liveops::RunTimeData().completedAchievements;
    const auto& all = achivementsSO.allAchivementSOs;
    return int(std::count_if(all.begin(), all.end(), [&](const AchivementSO& a) {
        return a.IsComplete() && !Contains(claimed, a.titleString);
    }));
}

void LiveFeatures::ClaimAchievement(const AchivementSO& achievement) {
    const QString title = achievement.titleString;
    Reward(RewardSource::Achievement, AchievementRewardRow(achievementOrderList, title));
    liveops::ChangePlayer([&](PlayerSaveData& model) { model.completedAchievements.push_back(title); });
    liveops::LogEvent(QStringLiteral("Acheivement_Completed_") + title);
}

// The pointer refers into `dailyMissionSOs`, so it must not be kept across a reload of that list.
// An unknown id gives null.
DailyMissionSO* LiveFeatures::Mission(const QString& id) {
    for (DailyMissionSO& mission : dailyMissionSOs)
        if (mission.id == id) return &mission;
    return nullptr;
}

std::vector<bool> LiveFeatures::ForcedMissions() const {
    const auto* dev = DevSettings::instance();
    return dev ? dev->completedDailies : std::vector<bool>{};
}

void LiveFeatures::UpdateMissions() {
    UpdateAllMissions(dailyMissionSOs, liveops::RunTimeData(), ForcedMissions());
}

int LiveFeatures::GetUnClaimedMissions() const {
    const auto& claimed = liveops::RunTimeData().completedDailyMissions;
    return int(std::count_if(dailyMissionSOs.begin(), dailyMissionSOs.end(), [&](const DailyMissionSO& m) {
        return m.IsComplete() && !Contains(claimed, m.id);
    }));
}

void LiveFeatures::ClaimMission(const DailyMissionSO& mission) {
    const QString id = mission.id;
    liveops::LogEvent(mission.eventString);
    Reward(RewardSource::Mission, mission.RewardRow(dailyMissionSOs.size()));
    liveops::ChangePlayer([&](PlayerSaveData& model) { model.completedDailyMissions.push_back(id); });
}

void LiveFeatures::RunDailyReset() {
    const auto* data = DataManager::instance();
    if (!data || !liveops::ServerDateFetched()) return;
    const QString today = data->gameDate;
    // False means either that the model was already on this day or that the change was not stored.
    // The counters are then left alone, so they are cleared only together with a stored new day.
    if (!liveops::ChangePlayerWhen([&](PlayerSaveData& model) { return ResetMissionDay(model, today); }))
        return;
    for (DailyMissionSO& mission : dailyMissionSOs) mission.ResetCurrentVal();
    UpdateMissions();
}

void LiveFeatures::EarnAdMission() {
    // The mission's number is the last character of its id: an id ending in 2 sets
    // `adTwoUnAvailable`. An empty id gives 0 and a last character that is no digit gives -1, and
    // neither sets a flag.
    const int n = adRewardSO.isEmpty() ? 0 : adRewardSO.back().digitValue();
    liveops::ChangePlayer([n](PlayerSaveData& model) {
        DailyMissionData& day = model.dailyMissionData;
        if (n == 1) day.adOneUnAvailable = true;
        if (n == 2) day.adTwoUnAvailable = true;
        if (n == 3) day.adThreeUnAvailable = true;
    });
    // This follows the model change because the mission is updated from the model as stored, with
    // the new flag in it.
    if (DailyMissionSO* mission = Mission(adRewardSO))
        mission->UpdateCurrentVal(liveops::RunTimeData(), dailyMissionSOs, ForcedMissions());
}
