#pragma once
// What a finished match is worth: the player's experience, the level's stars and a win's coins and pick-ups.
// The results screen applies these to the player model and the wallet; the values of its template come in
// RewardTuning.
#include <map>

#include "core/level_system.h"
#include "core/shared_enums.h"
#include "shell/model/player_save_data.h"

struct RewardTuning {
    int threeStarMOV = 5;  // a first place with a margin above this earns 3 stars
    int twoStarMOV = 2;
    int movCoinsMultiplier = 25;  // coins per point of average margin
    int captureCoinsMultiplier = 20;
    int min2PCoinsBattleReward = 200;
    int min3PCoinsBattleReward = 300;
    float threePModeCoinsMultiplier = 1.5f;
    float diffCoinsMultiplierP2D = 1.25f;  // a level of initial difficulty 2
    float diffCoinsMultiplierP3 = 1.5f;    // and 3
};

// A match against one opponent for the rank bonus: two-player mode, or Devurod's own layout.
bool IsOneOpponentMatch(LevelMode mode, LayoutType layout, Battlefield battlefield);

// 30 per warrior captured and 10 per card played.
int PlayXp(int warriorsCaptured, int cardsPlayed);
// A win's bonus by rank: 200, 100, 50 (100 for first place against one opponent, else nothing).
int RankBonusXp(int rank, bool oneOpponent);
// The whole experience of a match; the rank bonus counts only for a win.
int MatchXp(bool won, int rank, bool oneOpponent, int warriorsCaptured, int cardsPlayed);
int CardsPlayed(const std::map<PowerType, int>& powerData);

// Stars of a first-place win by the winning margin (strictly above each threshold); 0 for anything else.
int StarsEarned(const RewardTuning& tuning, bool firstPlaceWin, int gameMOV);

// What the match collected on a bonus level's cells.
struct CollectedPickups {
    int coins = 0, rerolls = 0, recards = 0, rewinds = 0;
};
struct BattleReward {
    int coins = 0, rerolls = 0, recards = 0, rewinds = 0;
    bool operator==(const BattleReward&) const = default;
};
// A win's reward. A bonus level pays 30 coins per coin collected and the pick-ups as collected; any other
// level pays for the margin and the captures, at least the mode's minimum, times the difficulty factor,
// formed in single precision and rounded half to even.
BattleReward WinReward(const RewardTuning& tuning, int initialDifficulty, bool isBonusLevel, int opponents,
                       int gameAvgMOV, int warriorsCaptured, const CollectedPickups& collected);
// Rounds to the nearest integer, halves to the even neighbour.
int RoundHalfToEven(double value);

// The experience the results show as gained: the model's total against the copy taken at the match start,
// or this match's experience when there is no copy (a new player's first match).
int ShownXpGain(const LevelSystem& levels, const PlayerSaveData& after, const PlayerSaveData* before,
                int totalXP);
// The experience bar: progress within the level, 0 to 1.
float XpBarFill(const LevelSystem& levels, const PlayerSaveData& model);

// Counts each card played in the usage statistics (and nothing else).
void CountCardsPlayed(PlayerSaveData& model, const std::map<PowerType, int>& powerData);
