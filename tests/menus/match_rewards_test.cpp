/*
 * Checks the reward arithmetic on its own, mostly as tables of inputs with the expected number:
 * experience, stars, coins for a win, the experience shown afterwards and the card counts. The
 * tests build their own inputs and share no state.
 */
#include <gtest/gtest.h>

#include "menus/match_rewards.h"

namespace {

TEST(MatchXp, CapturesCardsAndTheRankBonus) {
    struct Case {
        const char* what;
        bool won;
        int rank;
        bool oneOpponent;
        int captured, cards, xp;
    };
    // A capture gives 30 and a card 10; a win adds 200, 100 or 50 by rank among three, or 100 for
    // first of two. The first row is 60 + 30 + 200 = 290.
    const Case cases[] = {
        {"3 seats, first, 2 captures, 3 cards", true, 1, false, 2, 3, 290},
        {"the same on Devurod", true, 1, true, 2, 3, 190},
        {"2 seats, first, 4 captures", true, 1, true, 4, 0, 220},
        {"a loss with the same play", false, 1, true, 4, 0, 120},
        {"second of three", true, 2, false, 0, 0, 100},
        {"second of two", true, 2, true, 0, 0, 0},
        {"third of three", true, 3, false, 1, 0, 80},
        {"no rank", true, -1, false, 0, 1, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchXp(c.won, c.rank, c.oneOpponent, c.captured, c.cards), c.xp) << c.what;
    EXPECT_TRUE(IsOneOpponentMatch(LevelMode::TwoPlayer, LayoutType::Circuit, Battlefield::Thar));
    // Three seats by mode, yet this layout counts as one opponent.
    EXPECT_TRUE(IsOneOpponentMatch(LevelMode::ThreePlayer, LayoutType::SprintDevurod, Battlefield::Devurod));
    EXPECT_FALSE(IsOneOpponentMatch(LevelMode::ThreePlayer, LayoutType::Sprint, Battlefield::Dakkhan));
    EXPECT_EQ(CardsPlayed({{PowerType::Arrows, 2}, {PowerType::Shield, 1}}), 3);
}

TEST(MatchStars, StrictlyAboveEachMargin) {
    const RewardTuning tuning;
    // The steps lie above 2 and above 5, so 2 still gives one star and 3 gives two.
    const std::pair<int, int> cases[] = {{-1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {40, 3}};
    for (const auto& [margin, stars] : cases) EXPECT_EQ(StarsEarned(tuning, true, margin), stars) << margin;
    EXPECT_EQ(StarsEarned(tuning, false, 40), 0);
}

TEST(WinCoins, MarginCapturesMinimumAndDifficultyRoundedHalfToEven) {
    struct Case {
        int opponents, avgMargin, captured, difficulty, coins;
    };
    // A point of margin pays 25 and a capture 20: 6 x 25 + 3 x 20 = 210. Two opponents multiply by
    // 1.5 and drop the fraction before difficulty applies: 367 x 1.5 = 550.5, rounded to the even
    // 550.
    const Case cases[] = {
        {1, 6, 3, 2, 262},  // 1.25 x 210 = 262.5
        {1, 4, 2, 1, 200},  // 140 is below the least
        {2, 9, 1, 1, 367},  // 1.5 x 245 = 367.5, truncated
        {2, 9, 1, 3, 550},  // 550.5
        {2, 9, 1, 2, 459},  // 458.75
        {2, 5, 3, 1, 300},  // 277 is below the least
        {1, 9, 1, 3, 368},  // 1.5 x 245 = 367.5
        {1, 0, 0, 0, 200},
    };
    const RewardTuning tuning;
    for (const Case& c : cases) {
        const BattleReward reward =
            WinReward(tuning, c.difficulty, false, c.opponents, c.avgMargin, c.captured, {2, 1, 1, 1});
        EXPECT_EQ(reward, (BattleReward{c.coins, 0, 0, 0}))
            << c.opponents << " " << c.avgMargin << " " << c.difficulty;
    }
    EXPECT_EQ(RoundHalfToEven(287.5), 288);
    EXPECT_EQ(RoundHalfToEven(451.5), 452);
}

// Seven collected coins pay 30 each, 210 at either difficulty, and the other three counts pass
// through unchanged.
TEST(WinCoins, ABonusLevelPaysWhatWasCollected) {
    for (int difficulty : {0, 3})
        EXPECT_EQ(WinReward({}, difficulty, true, 2, 9, 4, {7, 1, 0, 2}), (BattleReward{210, 1, 0, 2}));
}

TEST(ShownXp, TheGainSinceTheMatchStartOrThisMatchForANewPlayer) {
    LevelSystem levels;
    levels.rawFile = "1@0\n2@100\n3@250\n";
    ASSERT_FALSE(levels.LoadData().has_value());
    PlayerSaveData before, after;
    before._levelNumber = 1;
    before._xpScore = 80;
    after._levelNumber = 2;
    after._xpScore = 30;
    // The score restarts at each level: 20 to finish level 1 plus 30 in level 2 makes 50; the 999
    // goes unused.
    EXPECT_EQ(ShownXpGain(levels, after, &before, 999), 50);
    EXPECT_EQ(ShownXpGain(levels, after, nullptr, 190), 190);
    EXPECT_FLOAT_EQ(XpBarFill(levels, after), 0.2f);
    // Level 2 spans 150 points, so 400 would overfill the bar; it stops at full.
    after._xpScore = 400;
    EXPECT_FLOAT_EQ(XpBarFill(levels, after), 1.0f);
}

TEST(CardStatistics, CountTheCardsAndNoArena) {
    PlayerSaveData model;
    model._powerData.emplace_back(PowerType::Arrows, 4);
    // The 2 arrows join the 4 on record, shields get a new entry and a count of zero adds none.
    CountCardsPlayed(model, {{PowerType::Arrows, 2}, {PowerType::Shield, 1}, {PowerType::High, 0}});
    ASSERT_EQ(model._powerData.size(), 2u);
    EXPECT_EQ(model._powerData[0].powerupUsed, 6);
    EXPECT_EQ(model._powerData[1].powerType, PowerType::Shield);
    EXPECT_TRUE(model.battlefieldDatas.empty());
}

}  // namespace
