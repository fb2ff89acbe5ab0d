/*
 * Works out the progress of the day's missions from the player model, using the baselines that
 * ResetMissionDay stores when the date changes. LoadDailyMissions checks the shipped list, and
 * UpdateAllMissions then refreshes it in list order. That order matters, because "Daily5" adds up
 * the values the other missions already hold.
 */
#include "liveops/daily_missions.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>

#include "liveops/achievements.h"
#include "liveops/shipped_json.h"

namespace {
// The index of an id here is its case in UpdateCurrentVal and its place in the forced list, so
// reordering the array moves all three.
constexpr std::array<const char*, 8> missionIds = {"Daily1", "Daily2",   "Daily3",   "Daily4",
                                                   "Daily5", "DailyRV1", "DailyRV2", "DailyRV3"};

int PositionOf(const QString& id) {
    for (size_t i = 0; i < missionIds.size(); ++i)
        if (id == QLatin1String(missionIds[i])) return int(i);
    return -1;
}

// With a baseline of 9 and a maximum of 5, a count of 12 gives 3 and a count of 20 gives 5. There
// is no lower bound; Description clamps for display.
int Progress(int now, int baseline, int maxValue) {
    return std::min(now - baseline, maxValue);
}
}  // namespace

void DailyMissionSO::UpdateCurrentVal(const PlayerSaveData& model,
                                      const std::vector<DailyMissionSO>& missions,
                                      const std::vector<bool>& forced) {
    const int position = PositionOf(id);
    if (position < 0) return;
    // The forced list may be shorter than the missions; positions beyond its end are not forced.
    if (size_t(position) < forced.size() && forced[size_t(position)]) {
        currentValue = maxValue;
        return;
    }
    const DailyMissionData& day = model.dailyMissionData;
    switch (position) {
        case 0: currentValue = maxValue; break;
        case 1: currentValue = Progress(TotalPowersUsed(model), day.todayInitalPowers, maxValue); break;
        case 2: currentValue = Progress(TotalCaptures(model), day.todayInitalCaptures, maxValue); break;
        case 3:
            if (model.totalWins != day.todayInitalWins)
                currentValue = Progress(model.totalWins, day.todayInitalWins, maxValue);
            break;
        // Sums the other missions' current values, advertisement ones included, so they must be
        // updated first. Its own entry is skipped, or the old sum would be added in.
        case 4:
            currentValue = 0;
            for (const DailyMissionSO& other : missions)
                if (other.id != id) currentValue += other.currentValue;
            break;
        case 5: currentValue = day.adOneUnAvailable ? maxValue : 0; break;
        case 6: currentValue = day.adTwoUnAvailable ? maxValue : 0; break;
        case 7: currentValue = day.adThreeUnAvailable ? maxValue : 0; break;
    }
}

QString DailyMissionSO::Description() const {
    // The visit and the advertisements say their amount in words; the others lead with the progress, as
    // far as the bar goes.
    if (id == QLatin1String("Daily1") || IsAdMission())
        return QString(descriptionString)
            .replace(QStringLiteral("{count}"), QString::number(descrptionCount));
    // The description goes in last, so a "%1" inside its text is not taken for a placeholder.
    return QStringLiteral("%1/%2 %3")
        .arg(std::clamp(currentValue, 0, maxValue))
        .arg(maxValue)
        .arg(descriptionString);
}

// With eight missions "Daily5" gives row 5 and "DailyRV2" gives 2 + 8 - 1 = 9. An empty id gives
// digit 0.
int DailyMissionSO::RewardRow(size_t missionCount) const {
    const int digit = id.isEmpty() ? 0 : id.back().digitValue();
    return IsAdMission() ? digit + int(missionCount) - 1 : digit;
}

void UpdateAllMissions(std::vector<DailyMissionSO>& missions, const PlayerSaveData& model,
                       const std::vector<bool>& forced) {
    for (DailyMissionSO& mission : missions) mission.UpdateCurrentVal(model, missions, forced);
}

// An empty saved date counts as a new day, and so does any different date, even an earlier one.
// Baselines are taken from the present totals, so counted progress starts again from 0.
bool ResetMissionDay(PlayerSaveData& model, const QString& gameDate) {
    if (!model.lastDate.isEmpty() && model.lastDate == gameDate) return false;
    model.dailyMissionData = DailyMissionData(model.totalWins, TotalPowersUsed(model), TotalCaptures(model));
    model.lastDate = gameDate;
    model.completedDailyMissions.clear();
    return true;
}

std::vector<DailyMissionSO> LoadDailyMissions() {
    const QString name = QStringLiteral("liveops/daily_missions.json");
    auto missions = ReadShippedRecord<std::vector<DailyMissionSO>>(name);
    std::set<QString> ids;
    for (const DailyMissionSO& mission : missions) {
        if (PositionOf(mission.id) < 0 || !ids.insert(mission.id).second)
            FailShippedData(name, "the id \"" + mission.id.toStdString() + "\" is unknown or repeated");
    }
    // Each id is known and unique by now, so a matching size proves that none is absent.
    if (ids.size() != missionIds.size()) FailShippedData(name, "all eight missions must be listed");
    return missions;
}
