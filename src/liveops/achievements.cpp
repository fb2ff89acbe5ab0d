#include "liveops/achievements.h"

#include <QFile>
#include <numeric>
#include <set>
#include <stdexcept>

#include "engine/core/content.h"

int TotalCaptures(const PlayerSaveData& model) {
    return std::accumulate(model._levelPerModeData.begin(), model._levelPerModeData.end(), 0,
                           [](int sum, const auto& arena) { return sum + arena._warirorsCaptured; });
}

int TotalPowersUsed(const PlayerSaveData& model) {
    return std::accumulate(model._powerData.begin(), model._powerData.end(), 0,
                           [](int sum, const auto& power) { return sum + power.powerupUsed; });
}

void AchivementSO::CalculateValue(const PlayerSaveData& model) {
    currentValue = 0;
    switch (kind) {
        case AchivementKind::ArenaAchivements:
            if (allLevels) {
                currentValue = model.totalWins;
            } else {
                for (const auto& arena : model._levelPerModeData) {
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

namespace {
QByteArray ReadData(const QString& name) {
    const QString path = engine::DataFile(name.toStdString());
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(path.toStdString() + ": cannot be read");
    return file.readAll();
}
}  // namespace

std::vector<QString> LoadAchievementOrder() {
    std::vector<QString> order;
    for (QString line :
         QString::fromUtf8(ReadData("liveops/achievement_order.txt")).split('\n', Qt::SkipEmptyParts))
        if (!line.remove('\r').isEmpty()) order.push_back(line);
    return order;
}

AchivementsListSO LoadAchievements(const std::vector<QString>& order) {
    const std::string where = "liveops/achievements.json: ";
    AchivementsListSO list;
    try {
        list.allAchivementSOs = engine::FromJsonText<std::vector<AchivementSO>>(
            ReadData("liveops/achievements.json").toStdString());
    } catch (const std::exception& error) {
        throw std::runtime_error(where + error.what());
    }
    std::set<QString> titles;
    for (const AchivementSO& achievement : list.allAchivementSOs) {
        const std::string title = achievement.titleString.toStdString();
        if (title.empty() || !titles.insert(achievement.titleString).second)
            throw std::runtime_error(where + "the title \"" + title + "\" is empty or repeated");
        if (AchievementRewardRow(order, achievement.titleString) == 0)
            throw std::runtime_error(where + "the title \"" + title + "\" is not in the ordered list");
        if (achievement.maxValue <= 0) throw std::runtime_error(where + "\"" + title + "\" has no target");
    }
    return list;
}

int AchievementRewardRow(const std::vector<QString>& order, const QString& title) {
    const auto found = std::find(order.begin(), order.end(), title);
    return found == order.end() ? 0 : int(found - order.begin()) + 1;
}
