/*
 * Loads the shipped achievements, checks them against the ordered title list and computes their
 * progress from the player model. The order has to be loaded first, because `LoadAchievements`
 * rejects titles that have no row in it. Loaded achievements stand at 0 until `InitAchivemnets`
 * runs, and it must run again after the model changes, since values are copied and not followed.
 */
#include "liveops/achievements.h"

#include <numeric>
#include <set>
#include <stdexcept>

#include "liveops/shipped_json.h"

int TotalCaptures(const PlayerSaveData& model) {
    return std::accumulate(model._levelPerModeData.begin(), model._levelPerModeData.end(), 0,
                           [](int sum, const auto& arena) { return sum + arena._warirorsCaptured; });
}

int TotalPowersUsed(const PlayerSaveData& model) {
    return std::accumulate(model._powerData.begin(), model._powerData.end(), 0,
                           [](int sum, const auto& power) { return sum + power.powerupUsed; });
}

void AchivementSO::CalculateValue(const PlayerSaveData& model) {
    // Cleared first, so that a kind which finds no matching entry in the model reads 0 and not the
    // value of an earlier call.
    currentValue = 0;
    switch (kind) {
        case AchivementKind::ArenaAchivements:
            if (allLevels) {
                currentValue = model.totalWins;
            } else {
                for (const auto& arena : model._levelPerModeData) {
                    // Mode and layout must both match; the first such entry supplies the wins and
                    // later ones are not added.
                    if (arena.levelMode == levelMode && arena.levelLayout == layoutType) {
                        currentValue = arena._gameWon;
                        break;
                    }
                }
            }
            break;
        // Per-warrior captures and per-card plays are not counted by the model, so those stay at 0.
        case AchivementKind::CaptureAchivements: currentValue = allLevels ? TotalCaptures(model) : 0; break;
        case AchivementKind::PowerAchivements: currentValue = allPowers ? TotalPowersUsed(model) : 0; break;
        case AchivementKind::WarriorAchivements:
            for (const auto& warrior : model._warriorSelected) {
                if (warrior.warriorType == warriorType) {
                    currentValue = warrior.gamesWon;
                    break;
                }
            }
            break;
        case AchivementKind::XpAchivements: currentValue = model._levelNumber; break;
    }
}

void AchivementsListSO::InitAchivemnets(const PlayerSaveData& model) {
    for (AchivementSO& achievement : allAchivementSOs) achievement.CalculateValue(model);
}

std::vector<QString> LoadAchievementOrder() {
    std::vector<QString> order;
    // Blank lines and carriage returns are dropped before the rows are counted, so a file with
    // Windows line ends gives the same titles and the same row numbers.
    for (QString line :
         QString::fromUtf8(ReadShippedData("liveops/achievement_order.txt")).split('\n', Qt::SkipEmptyParts))
        if (!line.remove('\r').isEmpty()) order.push_back(line);
    return order;
}

AchivementsListSO LoadAchievements(const std::vector<QString>& order) {
    const QString name = QStringLiteral("liveops/achievements.json");
    AchivementsListSO list{ReadShippedRecord<std::vector<AchivementSO>>(name)};
    std::set<QString> titles;
    for (const AchivementSO& achievement : list.allAchivementSOs) {
        const std::string title = achievement.titleString.toStdString();
        // `insert` reports false for a title already seen. Titles have to be unique because claims
        // and reward rows are both looked up by them.
        if (title.empty() || !titles.insert(achievement.titleString).second)
            FailShippedData(name, "the title \"" + title + "\" is empty or repeated");
        if (AchievementRewardRow(order, achievement.titleString) == 0)
            FailShippedData(name, "the title \"" + title + "\" is not in the ordered list");
        // A target of 0 or less would make the achievement complete at a value of 0, before the
        // player has done anything.
        if (achievement.maxValue <= 0) FailShippedData(name, "\"" + title + "\" has no target");
    }
    return list;
}

int AchievementRewardRow(const std::vector<QString>& order, const QString& title) {
    const auto found = std::find(order.begin(), order.end(), title);
    // The third title has index 2 and gets row 3. Rows start at 1, which leaves 0 free to mean
    // that the title is absent.
    return found == order.end() ? 0 : int(found - order.begin()) + 1;
}
