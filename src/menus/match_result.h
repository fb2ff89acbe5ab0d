#pragma once
// How a finished match reaches the player model, in the results screen's order: the first-match flags, the
// experience and stars, the arena's sleep threshold, the match record, the warrior record and level, and the
// experience grant. The scripted tutorial's forced win records no arena or level progress.
#include <map>

#include "core/shared_enums.h"
#include "match/user_data.h"
#include "menus/match_rewards.h"
#include "shell/model/player_save_data.h"

struct PlayerRulesContext;

struct FinishedMatch {
    UserData::GameState gamestate = UserData::GameState::NA;
    int rank = -1;
    LevelMode mode = LevelMode::TwoPlayer;
    LayoutType layout = LayoutType::Circuit;
    Battlefield battlefield = Battlefield::Thar;
    WarriorType warriorChosen = WarriorType::Red;
    bool isTutorial = false;  // the scripted tutorial match
    int warriorsCaptured = 0, warriorsLost = 0;
    std::map<PowerType, int> powerData;  // plays of each card by the human
    int gameMOV = 0;
    int winsForLevel1 = 0, winsForLevel2 = 0, winsForLevel3 = 0;
    bool arenaSleepSystem = true;
};

struct MatchRecord {
    int totalXP = 0;
    int starsEarned = 0;
};

// A new player's match clears the progress lists it played before the profile existed (the tutorial).
void RecordMatchBeforeProfile(PlayerSaveData& model);
// The updates of the results screen on the model copy; the caller saves once afterwards. The context carries
// the production arena table and the experience table.
MatchRecord RecordMatch(PlayerSaveData& model, const FinishedMatch& match, const RewardTuning& tuning,
                        const PlayerRulesContext& context);

// The streak after the results: a loss keeps the old streak for a rewind and resets it, a quit outside a
// bonus level resets it. `challengeFails` tells that a started streak challenge must mark its failure.
struct StreakChange {
    std::optional<int> tempWinStreak;  // set on a loss
    bool challengeFails = false;
};
StreakChange UpdateStreak(PlayerSaveData& model, UserData::GameState gamestate, bool isBonusLevel,
                          bool streakChallengeStarted);
