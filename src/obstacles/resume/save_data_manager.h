#pragma once
// The two resume files of a running match, in the persistent data folder: "turndata.json" holds the whole
// snapshot history, "leveldata.json" the match set-up the level scene is rebuilt from. Both are written
// whole and atomically (a new file is renamed over the old one). Reading checks what the files hold: a
// truncated or damaged file, a scene index that names no level, a missing seat id or cell id, or per-warrior
// lists of unequal lengths make the read fail, and the resume is dropped instead of used.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "core/level_details.h"
#include "match/user_data.h"
#include "obstacles/resume/rewind_data.h"

// The match set-up of "leveldata.json".
struct LevelData {
    LevelMode levelModeSelected = LevelMode::ThreePlayer;
    LayoutType layoutSelected = LayoutType::YLayout;
    WarriorType warriorTypeChoosen = WarriorType::Red;
    Battlefield battlefieldSelected = Battlefield::NA;
    DayNight selectedLightSettings = DayNight::Day;
    int LevelSelected = 0;
    std::vector<WarriorType> oppoWarriorType;
    std::vector<QString> oppoName, avatarId;
    LevelDetails levelDetails;
    EnemyProfile fakeEnemyProfile1, fakeEnemyProfile2;

    // From the match set-up, and back into it.
    static LevelData FromUserData();
    void ToUserData() const;
};

namespace resume_files {

inline constexpr const char* kTurnFile = "turndata.json";
inline constexpr const char* kLevelFile = "leveldata.json";
inline constexpr const char* kReloadKey = "Reload";
// True when the scene list holds a level scene (a template named "...Level") at that build index.
bool IsLevelScene(int buildIndex);

QString PathOf(const char* file);
bool Exists(const char* file);
void DeleteBoth();

// The texts of the two files.
QByteArray TurnDataText(const std::vector<ReWindData>& history);
QByteArray LevelDataText(const LevelData& level);
// The records of those texts; nothing when the text is damaged or inconsistent (`why` says how).
std::optional<std::vector<ReWindData>> ReadTurnData(const QByteArray& text, QString* why = nullptr);
std::optional<LevelData> ReadLevelData(const QByteArray& text, QString* why = nullptr);

bool SaveTurnData(const std::vector<ReWindData>& history);
bool SaveLvlData(const LevelData& level);
std::optional<std::vector<ReWindData>> LoadTurnData(QString* why = nullptr);
std::optional<LevelData> LoadLvlData(QString* why = nullptr);

}  // namespace resume_files
