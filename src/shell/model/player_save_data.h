#pragma once
// The player model: everything the player owns and has done outside a running match, stored as one JSON
// text. Its fields are declared in the stored order, and each nested record lists its own; every reader and
// writer of the game goes through the saves (player_saves.h). The rules are members, defined in the
// player_rules_*.cpp files; they change only this copy, and the caller writes it back.
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/shared_enums.h"
#include "engine/data/record.h"
#include "shell/model/outside_records.h"
#include "shell/model/skin_types.h"

struct PlayerRulesContext;

struct PlayerSaveData {
    enum class GENDER { NA = 0, MALE = 1, FEMALE = 2, OTHER = 3 };
    enum class GameResult { Win = 0, Lost = 1, Quit = 2, NA = 3 };

    // One-time tutorial tips already shown.
    struct FtueClass {
        bool firstStartFtue = false;
        bool firstMatchStartFtue = false;
        bool firstDiceFtue = false;
        bool firstPowerFtue = false;
        bool firstCaptureFtue = false;
        bool firstTolvane = false;
        bool first6Roll = false;
        bool firstgoHeaven = false;
        bool firstGTHWin = false;
        bool firstFinalRound = false;
        bool firstHelpButtonFtue = false;
        bool safeFtue = false;
        bool spikeFtue = false;
        bool springFtue = false;
        bool jailFtue = false;
        bool skullFtue = false;
        bool recardFtue = false;
        bool rerollFtue = false;
        bool operator==(const FtueClass&) const = default;
    };

    struct SkinCollections {
        std::vector<DiceType> diceSkins{DiceType::Marble, DiceType::Teak};
        DiceType selectedDiceSkin = DiceType::Marble;
        std::vector<WeaponType> weaponSkins{WeaponType::Sword};
        WeaponType selectedWeaponSkin = WeaponType::Sword;
        std::vector<CastleSkinType> castleSkins{CastleSkinType::Default};
        CastleSkinType selectedCastleSkin = CastleSkinType::Default;
        bool operator==(const SkinCollections&) const = default;
    };

    struct Achivement {
        int ID = 0;  // its position in the list when created
        bool isCompleted = false;
        Achivement() = default;
        explicit Achivement(int id) : ID(id) {}
        bool operator==(const Achivement&) const = default;
    };

    struct BattlefieldData {
        Battlefield battlefield = Battlefield::Dandak;
        int timesPPlayed = 0;
        int unlockVal = 0;  // 0: the arena map treats the battlefield as open
        BattlefieldData() = default;
        BattlefieldData(Battlefield battlefield, int timesPlayed)
            : battlefield(battlefield), timesPPlayed(timesPlayed) {}
        bool operator==(const BattlefieldData&) const = default;
    };

    struct LevelModeData {
        LevelMode mode = LevelMode::ThreePlayer;
        int levelSelected = 0;
        LevelModeData() = default;
        LevelModeData(LevelMode mode, int levelSelected) : mode(mode), levelSelected(levelSelected) {}
        bool operator==(const LevelModeData&) const = default;
    };

    // One level of an arena's road.
    struct LevelProgressData {
        QString levelName;
        int numberOfLosses = 0;  // the dice weighting eases the level's difficulty from it
        bool isStartedOnce = false;
        bool isCompleted = false;
        int starsAchived = 0;  // of the last win
        LevelProgressData() = default;
        explicit LevelProgressData(QString name) : levelName(std::move(name)), isStartedOnce(true) {}
        void UpdateLevelWonData(int _starsAchived);
        void UpdateLevelLossData() { ++numberOfLosses; }
        bool operator==(const LevelProgressData&) const = default;
    };

    struct WarriorData {
        WarriorType warriorType = WarriorType::Red;
        int warriorSelected = 0;  // times chosen for a match
        bool isPlayedOnce = false;
        bool isAvaiable = true;  // awake: may be chosen
        bool isForeverUnlocked = false;
        int resetValue = 0;      // wins with other warriors still needed before a sleeping warrior wakes
        int tempUnlockWins = 0;  // wins left on a temporary unlock
        int gamesWon = 0;
        bool isUnlocked = false;
        int currentLevel = 1;
        bool canLevelup = false;
        WarriorData() = default;
        WarriorData(WarriorType type, int selected, bool playedOnce)
            : warriorType(type), warriorSelected(selected), isPlayedOnce(playedOnce) {}
        bool operator==(const WarriorData&) const = default;
    };

    struct PowerupData {
        PowerType powerType = PowerType::Arrows;
        int powerupUsed = 0;
        PowerupData() = default;
        PowerupData(PowerType type, int used) : powerType(type), powerupUsed(used) {}
        bool operator==(const PowerupData&) const = default;
    };

    struct WinsPerWarriorData {
        WarriorType warriorType = WarriorType::Red;
        int wins = 0;
        WinsPerWarriorData() = default;
        WinsPerWarriorData(WarriorType type, int wins) : warriorType(type), wins(wins) {}
        bool operator==(const WinsPerWarriorData&) const = default;
    };

    // One arena's results, keyed by (levelMode, levelLayout).
    struct LevelDataPerMode {
        LevelMode levelMode = LevelMode::ThreePlayer;
        LayoutType levelLayout = LayoutType::YLayout;
        int _gameWon = 0;
        int _gameLost = 0;
        int _warirorsCaptured = 0;
        int _warriorsLost = 0;
        bool isUnLocked = false;
        bool isOneGamePlayed = false;
        GameResult _lastGameResult = GameResult::Win;
        int _consecutiveWins = 0;
        int _consecutiveLosses = 0;
        int _previousPhase = 0;  // the dice weighting's phase at the end of the last counted match
        bool _isPreviousFavourable = false;
        bool isAvailable = false;  // false while the arena waits for repair
        bool isBought = false;
        int winsForAvailable = 0;  // total wins at which a waiting arena is usable again; 0 when none
        std::vector<LevelProgressData> levelProgressData;
        LevelDataPerMode() = default;
        LevelDataPerMode(LevelMode mode, LayoutType layout, int won, int lost, int captured, int warriorsLost,
                         GameResult lastResult)
            : levelMode(mode),
              levelLayout(layout),
              _gameWon(won),
              _gameLost(lost),
              _warirorsCaptured(captured),
              _warriorsLost(warriorsLost),
              _lastGameResult(lastResult) {}
        bool operator==(const LevelDataPerMode&) const = default;
    };

    struct JigsawLevelDataPerMode {
        int hintsLeft = 2;
        std::vector<int> PiecesSet;  // in placing order; 36 mean solved
        bool operator==(const JigsawLevelDataPerMode&) const = default;
    };

    struct StoryPuzzlesProgress {
        struct ActiveStory {
            std::vector<int> incorrectIndexes;
            bool isHintUsed = false;
            bool operator==(const ActiveStory&) const = default;
        };
        int completedPuzzles = 0;
        ActiveStory activeStory;
        bool operator==(const StoryPuzzlesProgress&) const = default;
    };

    FtueClass ftueClass;
    SkinCollections skinCollections;
    bool skinCastleCollectionOpened = false;
    bool skinDiceCollectionOpened = false;
    bool pandavTabClickedOnce = false;
    QString turnTime;  // turn start of the match in progress, ISO 8601 with milliseconds and offset
    QString _name;
    int _country = 0;  // index in the country list
    GENDER _gender = GENDER::NA;
    QString _avatarId = QStringLiteral("0");
    QString userId = QStringLiteral("Press SAVE to generate Unique ID");
    bool isGooglePlayAuthValid = false;
    bool autoLoginTried = false;
    int lastLoginTry = 0;  // totalWins when the sign-in offer was last shown
    bool firstSplashScreenStarted = false;
    bool canAdsShow = true;
    bool isCutSceneWatched = false;
    bool isFTUEStarted = false;
    bool isFTUECompleted = false;
    bool isFTUERewardClaimed = false;
    int isJigsawFtuesCompleted = 0;
    bool isGuestLoggedin = false;
    bool isProfileCreated = false;
    bool musicMuted = false;
    bool sfxMuted = false;
    bool isCameraToggled = false;
    bool isVibrationActive = true;
    bool isFpsDisplayed = false;
    int QualitySettings = 4;
    bool isbenchmarkDone = false;
    bool oftueGameCompleted = false;
    bool oftueGameWon = false;
    bool oftueGameLost = false;
    int additionalWinRequirement = 0;
    int previousMusic1 = 0;
    int previousMusic2 = 0;
    std::vector<Achivement> achivementsList;
    std::vector<BattlefieldData> battlefieldDatas;
    std::vector<LevelModeData> _levelmode;
    std::vector<LevelProgressData> _levelprogressData;
    std::vector<WarriorData> _warriorSelected;
    std::vector<PowerupData> _powerData;
    std::vector<QString> completedAchievements;
    bool achivementsDone_1 = false;
    bool achivementsDone_2 = false;
    bool achivementsDone_3 = false;
    bool achivementsDone_4 = false;
    bool achivementsDone_5 = false;
    bool achivementsDone_6 = false;
    std::vector<FakeEnemyProfile> fakeEnemyProfiles;
    QString lastDate;  // server date of the last daily reset, "yyyy - MM - dd"
    std::vector<QString> completedDailyMissions;
    DailyMissionData dailyMissionData;
    int piggyEndTime = 0;  // seconds since midnight
    QString piggyEndDate;  // "dd/MM/yyyy"
    bool dailyRewardClaimed = false;
    int dailyRewardClaimCount = 0;
    int rouletteEndTime = 0;
    QString rouletteEndDate;
    bool zuzuvidRouletteClaimed = false;
    int zuzuvidRouletteSpinCount = 0;
    int _xpScore = 0;  // within the current level
    int _levelNumber = 1;
    int _gamesPlayed = 0;
    std::vector<LevelDataPerMode> _levelPerModeData;
    std::vector<JigsawLevelDataPerMode> _jigsawLevelData;
    StoryPuzzlesProgress storyPuzzlesProgress;
    bool isFontAsul = true;
    bool isStoryFtueComplete = false;
    bool isStoryFtueBookOpened = false;
    bool isStoryFtuePageFlipped = false;
    bool isStoryGameFingerFtueComplete = false;
    bool isStoryGameFingerFtuePartialComplete = false;
    bool isMenuFtueComplete = false;
    int storyFtueStepsCompleted = 0;
    int reRollUnlockVal = 1;
    int reCardUnlockVal = 2;
    int totalWins = 0;
    int totalNonBonusWins = 0;
    std::vector<WinsPerWarriorData> winsPerWarriorData;
    int totalJigsawSolved = 0;
    int wildCardDialogueIndex = 0;
    int MidgameAdDialogueIndex = 0;
    int totalWinStreak = 0;
    int currentWinStreak = 0;
    QString streakChallengeEndDate;
    int streakChallengeEndTime = 0;
    bool streakChallengeStarted = false;
    bool streakChallengePlayedStartAnim = false;
    QString rudidChallengeEndDate;
    int rudidChallengeEndTime = 0;
    bool rudidChallengeStarted = false;
    bool rudidChallengePlayedStartAnim = false;
    int rudidChallengeWins = 0;
    int rudidChallengeLastWinCount = 0;
    int rudidChallengeEndWins = 0;
    std::vector<WarriorType> appearedEnemies;
    std::vector<Battlefield> appearedBattleFields;
    bool hasXPChest = false;
    int xpChestCoins = 0;
    std::vector<Battlefield> repairedArenas;
    std::vector<Battlefield> nightArenas;
    int warriorsUnlocked = 0;
    std::vector<PlaySuperOfflineTransaction> offlineTransaction;  // coins still to reach the rewards store
    std::vector<PlaySuperOfflineTransaction> offlineBalance;      // coins known to have reached it
    bool removeAdsBought = false;

    // Not stored: which change of the coin ledgers a copy read from the saves has seen, so that writing a
    // copy held across a later ledger change keeps that change (save_store.h). Equal for every two copies.
    struct ReadStamp {
        std::optional<uint64_t> ledgers;  // none: not read from the saves
        bool operator==(const ReadStamp&) const { return true; }
    };
    ReadStamp readStamp;

    bool operator==(const PlayerSaveData&) const = default;

    // Experience (player_rules_xp.cpp).
    void AddXP(int xpValParam, bool useMultiplier, const PlayerRulesContext& context);

    // Match results and arenas (player_rules_results.cpp).
    void UpdateGameLevelData(LevelMode _mode, LayoutType layoutType, int WCap, int WLost, int matchWon,
                             int matchLost, GameResult result, int starsEarned, bool isTestWin,
                             const PlayerRulesContext& context);
    // The progress entry of the level being set up, appended (with its arena record, when missing) if there
    // is none. `appended` tells the caller that the model changed and must be written back.
    LevelProgressData GetCurrentLevel(const PlayerRulesContext& context, bool* appended = nullptr);

    // Warriors (player_rules_warriors.cpp).
    void UpdateWarriorData(WarriorType warriorType, GameResult result, const PlayerRulesContext& context);
    void CheckWarriorLevelStatus(WarriorType warriorType, int winsForLevel3, int winsForLevel2,
                                 int winsForLevel1);

    // Usage statistics, favourites, jigsaws and the profile (player_rules_stats.cpp).
    void UpdateFavData(Battlefield battlefield, WarriorType _warriorUsed, PowerType _powerUsed);
    LevelMode GetFavLevelMode() const;
    Battlefield GetFavBattlefield() const;
    WarriorType GetFavWarriore() const;
    PowerType GetFavPower() const;
    QString GetFavPowerText() const;
    void UpdateJigsawLevelData(const PlayerRulesContext& context);
    void CreateNewJigsaws(int count, const PlayerRulesContext& context);
    void UpdateJigsawSetPieceList(int puzzleIndex, int isSet);
    void UpdateProfile(const QString& name, const QString& avatarId);

    // Look-ups shared by the rules: the first record of a kind, or null.
    LevelDataPerMode* FindLevelRecord(LevelMode mode, LayoutType layout);
    WarriorData* FindWarrior(WarriorType type);
};

ENGINE_ENUM_RANGE(PlayerSaveData::GENDER, NA, OTHER)
ENGINE_ENUM_RANGE(PlayerSaveData::GameResult, Win, NA)

ENGINE_RECORD(PlayerSaveData::FtueClass, firstStartFtue, firstMatchStartFtue, firstDiceFtue, firstPowerFtue,
              firstCaptureFtue, firstTolvane, first6Roll, firstgoHeaven, firstGTHWin, firstFinalRound,
              firstHelpButtonFtue, safeFtue, spikeFtue, springFtue, jailFtue, skullFtue, recardFtue,
              rerollFtue)
ENGINE_RECORD(PlayerSaveData::SkinCollections, diceSkins, selectedDiceSkin, weaponSkins, selectedWeaponSkin,
              castleSkins, selectedCastleSkin)
ENGINE_RECORD(PlayerSaveData::Achivement, ID, isCompleted)
ENGINE_RECORD(PlayerSaveData::BattlefieldData, battlefield, timesPPlayed, unlockVal)
ENGINE_RECORD(PlayerSaveData::LevelModeData, mode, levelSelected)
ENGINE_RECORD(PlayerSaveData::LevelProgressData, levelName, numberOfLosses, isStartedOnce, isCompleted,
              starsAchived)
ENGINE_RECORD(PlayerSaveData::WarriorData, warriorType, warriorSelected, isPlayedOnce, isAvaiable,
              isForeverUnlocked, resetValue, tempUnlockWins, gamesWon, isUnlocked, currentLevel, canLevelup)
ENGINE_RECORD(PlayerSaveData::PowerupData, powerType, powerupUsed)
ENGINE_RECORD(PlayerSaveData::WinsPerWarriorData, warriorType, wins)
ENGINE_RECORD(PlayerSaveData::LevelDataPerMode, levelMode, levelLayout, _gameWon, _gameLost,
              _warirorsCaptured, _warriorsLost, isUnLocked, isOneGamePlayed, _lastGameResult,
              _consecutiveWins, _consecutiveLosses, _previousPhase, _isPreviousFavourable, isAvailable,
              isBought, winsForAvailable, levelProgressData)
ENGINE_RECORD(PlayerSaveData::JigsawLevelDataPerMode, hintsLeft, PiecesSet)
ENGINE_RECORD(PlayerSaveData::StoryPuzzlesProgress::ActiveStory, incorrectIndexes, isHintUsed)
ENGINE_RECORD(PlayerSaveData::StoryPuzzlesProgress, completedPuzzles, activeStory)

ENGINE_RECORD(PlayerSaveData, ftueClass, skinCollections, skinCastleCollectionOpened,
              skinDiceCollectionOpened, pandavTabClickedOnce, turnTime, _name, _country, _gender, _avatarId,
              userId, isGooglePlayAuthValid, autoLoginTried, lastLoginTry, firstSplashScreenStarted,
              canAdsShow, isCutSceneWatched, isFTUEStarted, isFTUECompleted, isFTUERewardClaimed,
              isJigsawFtuesCompleted, isGuestLoggedin, isProfileCreated, musicMuted, sfxMuted,
              isCameraToggled, isVibrationActive, isFpsDisplayed, QualitySettings, isbenchmarkDone,
              oftueGameCompleted, oftueGameWon, oftueGameLost, additionalWinRequirement, previousMusic1,
              previousMusic2, achivementsList, battlefieldDatas, _levelmode, _levelprogressData,
              _warriorSelected, _powerData, completedAchievements, achivementsDone_1, achivementsDone_2,
              achivementsDone_3, achivementsDone_4, achivementsDone_5, achivementsDone_6, fakeEnemyProfiles,
              lastDate, completedDailyMissions, dailyMissionData, piggyEndTime, piggyEndDate,
              dailyRewardClaimed, dailyRewardClaimCount, rouletteEndTime, rouletteEndDate,
              zuzuvidRouletteClaimed, zuzuvidRouletteSpinCount, _xpScore, _levelNumber, _gamesPlayed,
              _levelPerModeData, _jigsawLevelData, storyPuzzlesProgress, isFontAsul, isStoryFtueComplete,
              isStoryFtueBookOpened, isStoryFtuePageFlipped, isStoryGameFingerFtueComplete,
              isStoryGameFingerFtuePartialComplete, isMenuFtueComplete, storyFtueStepsCompleted,
              reRollUnlockVal, reCardUnlockVal, totalWins, totalNonBonusWins, winsPerWarriorData,
              totalJigsawSolved, wildCardDialogueIndex, MidgameAdDialogueIndex, totalWinStreak,
              currentWinStreak, streakChallengeEndDate, streakChallengeEndTime, streakChallengeStarted,
              streakChallengePlayedStartAnim, rudidChallengeEndDate, rudidChallengeEndTime,
              rudidChallengeStarted, rudidChallengePlayedStartAnim, rudidChallengeWins,
              rudidChallengeLastWinCount, rudidChallengeEndWins, appearedEnemies, appearedBattleFields,
              hasXPChest, xpChestCoins, repairedArenas, nightArenas, warriorsUnlocked, offlineTransaction,
              offlineBalance, removeAdsBought)

// The save document: the model, the wallet and the two sign-in flags, under "DataManager" and in the cloud.
struct SaveData {
    bool isGooglePlayAuthValid = false;
    bool isLoggedIn = false;
    PlayerSaveData playerSaveData;
    BoosterCounts boosterCounts;

    SaveData() = default;
    SaveData(PlayerSaveData model, BoosterCounts wallet)
        : playerSaveData(std::move(model)), boosterCounts(wallet) {}
    bool operator==(const SaveData&) const = default;
};
ENGINE_RECORD(SaveData, isGooglePlayAuthValid, isLoggedIn, playerSaveData, boosterCounts)
