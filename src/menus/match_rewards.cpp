/*
 * Holds the arithmetic of match rewards: experience, stars, coins and the figures of the
 * experience bar. The functions work from their arguments alone, except CountCardsPlayed, which
 * adds to the usage list of the model it is given.
 */
#include "menus/match_rewards.h"

#include <algorithm>
#include <cmath>

bool IsOneOpponentMatch(LevelMode mode, LayoutType layout, Battlefield battlefield) {
    return mode == LevelMode::TwoPlayer ||
           (layout == LayoutType::SprintDevurod && battlefield == Battlefield::Devurod);
}

int PlayXp(int warriorsCaptured, int cardsPlayed) {
    return 30 * warriorsCaptured + 10 * cardsPlayed;
}

int RankBonusXp(int rank, bool oneOpponent) {
    // Against one opponent, second place is last place and earns nothing, where it would bring 100
    // in a larger match.
    if (oneOpponent) return rank == 1 ? 100 : 0;
    switch (rank) {
        case 1: return 200;
        case 2: return 100;
        case 3: return 50;
        default: return 0;
    }
}

int MatchXp(bool won, int rank, bool oneOpponent, int warriorsCaptured, int cardsPlayed) {
    return PlayXp(warriorsCaptured, cardsPlayed) + (won ? RankBonusXp(rank, oneOpponent) : 0);
}

int CardsPlayed(const std::map<PowerType, int>& powerData) {
    int count = 0;
    // A negative count adds nothing, so it cannot lower the experience.
    for (const auto& [kind, plays] : powerData) count += std::max(0, plays);
    return count;
}

int StarsEarned(const RewardTuning& tuning, bool firstPlaceWin, int gameMOV) {
    if (!firstPlaceWin) return 0;
    // With the default tuning a margin of 6 earns 3 stars, 5 earns 2, and 2 earns 1.
    if (gameMOV > tuning.threeStarMOV) return 3;
    return gameMOV > tuning.twoStarMOV ? 2 : 1;
}

int RoundHalfToEven(double value) {
    return int(std::nearbyint(value));  // the default rounding mode sends halves to the even neighbour
}

BattleReward WinReward(const RewardTuning& tuning, int initialDifficulty, bool isBonusLevel, int opponents,
                       int gameAvgMOV, int warriorsCaptured, const CollectedPickups& collected) {
    if (isBonusLevel) return {30 * collected.coins, collected.rerolls, collected.recards, collected.rewinds};
    const float factor = initialDifficulty == 3   ? tuning.diffCoinsMultiplierP3
                         : initialDifficulty == 2 ? tuning.diffCoinsMultiplierP2D
                                                  : 1.0f;
    // With the default tuning an average margin of 5 and 5 captures give 125 + 100 = 225.
    const int base =
        tuning.movCoinsMultiplier * gameAvgMOV + tuning.captureCoinsMultiplier * warriorsCaptured;
    int least = 0;
    if (opponents == 1) {
        least = std::max(base, tuning.min2PCoinsBattleReward);
    } else {
        // A base of 225 times 1.5 is 337.5 and becomes 337, which is above the minimum of 300.
        const int scaled = int(tuning.threePModeCoinsMultiplier * float(base));  // truncated toward zero
        least = std::max(scaled, tuning.min3PCoinsBattleReward);
    }
    // The factor comes after the minimum, so it raises the minimum as well: 200 at difficulty 3
    // pays 300. A base of 210 against one opponent at difficulty 2 gives 262.5, which rounds to
    // 262.
    const float coins = factor * float(least);
    return {RoundHalfToEven(double(coins)), 0, 0, 0};
}

int ShownXpGain(const LevelSystem& levels, const PlayerSaveData& after, const PlayerSaveData* before,
                int totalXP) {
    if (!before) return totalXP;
    // _xpScore counts within the level and can fall on a level-up, so whole totals are compared.
    // If level 2 begins at 100, going from 80 in level 1 to 30 in level 2 shows 130 - 80 = 50.
    const int now = levels.GetXPForLevel(after._levelNumber) + after._xpScore;
    const int then = levels.GetXPForLevel(before->_levelNumber) + before->_xpScore;
    return now - then;
}

float XpBarFill(const LevelSystem& levels, const PlayerSaveData& model) {
    const int required = levels.GetRequiredXP(model._levelNumber);
    // A level that requires nothing shows a full bar, which also keeps the division below away
    // from zero.
    if (required <= 0) return 1.0f;
    return std::clamp(float(model._xpScore) / float(required), 0.0f, 1.0f);
}

void CountCardsPlayed(PlayerSaveData& model, const std::map<PowerType, int>& powerData) {
    for (const auto& [kind, plays] : powerData) {
        if (kind == PowerType::NA || plays <= 0) continue;
        auto& list = model._powerData;
        const auto found = std::ranges::find(list, kind, &PlayerSaveData::PowerupData::powerType);
        // A card's first use adds its entry; later uses add to the same one.
        if (found != list.end())
            found->powerupUsed += plays;
        else
            list.emplace_back(kind, plays);
    }
}
