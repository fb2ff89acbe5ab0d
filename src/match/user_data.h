#pragma once
// The record that carries a match in and its result out. The menus fill it before a match, the match driver
// reads it when the level starts and writes the result for the results screen. It lives for the whole run,
// across scene loads, and nothing resets its match fields between matches.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/level_details.h"
#include "core/shared_enums.h"

class JigSawSO;

// An opponent's shown identity, as the opponent picker makes it.
struct EnemyProfile {
    QString name;
    QString countryName;
    QString countryFlag;  // picture address
};

class UserData {
public:
    // One seat's occupant.
    struct OpponentData {
        WarriorType oppoWarriorType = WarriorType::NA;
        QString oppoName;
        QString avatarId;
        OpponentData() = default;
        OpponentData(WarriorType type, QString name, QString avatar)
            : oppoWarriorType(type), oppoName(std::move(name)), avatarId(std::move(avatar)) {}
    };

    enum class GameState { NA = 0, QUIT = 1, WIN = 2, LOST = 3 };

    static inline std::optional<EnemyProfile> enemyProfiles1, enemyProfiles2;
    static inline LevelMode levelModeSelected = LevelMode::ThreePlayer;
    static inline LayoutType layoutSelected = LayoutType::YLayout;
    static inline WarriorType warriorTypeChoosen = WarriorType::Red;
    static inline Battlefield battlefieldSelected = Battlefield::Dandak;
    static inline DayNight selectedLightSettings = DayNight::Day;
    static inline ScreenNames defaultHomeScreen = ScreenNames::LevelSelectionScreen;
    static inline std::optional<LevelDetails> leveldetails;
    static inline const JigSawSO* selectedJigSaw = nullptr;
    static inline int LevelSelected = 0;  // build index of the level scene, 3 to 10
    static inline int testPhase = 0;
    static inline int rank = -1;  // the human's place, 1 = first; -1 = none
    static inline GameState gamestate = GameState::NA;
    static inline std::vector<OpponentData> opponentList;  // one per bot seat, in seat order

    // 2 for a two-seat match, otherwise 3.
    static int GetLevelMode();
    // The shown name of the human's warrior.
    static QString playerName();
    // The human's avatar id from the player model.
    static QString avatar();
    static void SetupLevel(const LevelDetails& details) { leveldetails = details; }
    static void ResetData();

    // How the shell answers the two read-only values; installed by the hub. Without it the name is the
    // warrior's from the shipped directory and the avatar is empty.
    struct Source {
        std::function<QString(WarriorType)> warriorName;
        std::function<QString()> avatarId;
    };
    static inline Source source;
};
