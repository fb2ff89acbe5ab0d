#pragma once
// Achievements: lifetime goals measured on the player model's permanent counters. Each one's kind computes
// its value; it is complete at its target and claimed once, for ever, by its title. The list and the order
// that numbers their reward rows are shipped in data/liveops/.
#include <QString>
#include <vector>

#include "core/shared_enums.h"
#include "engine/data/record.h"
#include "shell/model/player_save_data.h"

enum class AchivementKind {
    ArenaAchivements,
    CaptureAchivements,
    PowerAchivements,
    WarriorAchivements,
    XpAchivements
};
ENGINE_ENUM_RANGE(AchivementKind, ArenaAchivements, XpAchivements)

struct AchivementSO {
    AchivementKind kind = AchivementKind::ArenaAchivements;
    QString mainIconSprite;
    QString titleString;
    QString descriptionString;
    int currentValue = 0;  // not stored: recomputed by CalculateValue
    int maxValue = 1;
    // The kinds' own fields; each kind reads only its own.
    bool allLevels = false;
    LevelMode levelMode = LevelMode::ThreePlayer;
    LayoutType layoutType = LayoutType::YLayout;
    WarriorType warriorType = WarriorType::Red;
    PowerType powerType = PowerType::Arrows;
    bool allPowers = false;

    void CalculateValue(const PlayerSaveData& model);
    bool IsComplete() const { return currentValue >= maxValue; }
};
ENGINE_RECORD(AchivementSO, kind, mainIconSprite, titleString, descriptionString, maxValue, allLevels,
              levelMode, layoutType, warriorType, powerType, allPowers)

struct AchivementsListSO {
    std::vector<AchivementSO> allAchivementSOs;
    void InitAchivemnets(const PlayerSaveData& model);
};

// The lifetime totals that achievements and missions share.
int TotalCaptures(const PlayerSaveData& model);
int TotalPowersUsed(const PlayerSaveData& model);

// The shipped achievements; throws when a title is empty, repeated or missing from the ordered list.
AchivementsListSO LoadAchievements(const std::vector<QString>& order);
// The ordered list of titles, one a line; its position + 1 is an achievement's reward row.
std::vector<QString> LoadAchievementOrder();
// The reward row of a title: its first position in the list + 1, or 0.
int AchievementRewardRow(const std::vector<QString>& order, const QString& title);
