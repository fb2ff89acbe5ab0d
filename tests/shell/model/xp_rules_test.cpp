/*
 * Grants points through AddXP and checks the level and the points left over, together with what
 * the fixture recorded on the way: coins sent, totals reported and events logged. The table covers
 * scaling by difficulty, bonus levels and grants that cross several levels; the last test covers
 * the chest that a level-up fills.
 */
#include <gtest/gtest.h>

#include "rules_fixture.h"

namespace {

using rules_test::Event;
using rules_test::RulesFixture;

struct XpCase {
    const char* name;
    int xp;
    bool useMultiplier;
    std::optional<int> difficulty;  // the set-up level's initial difficulty; none: no level set up
    bool bonusLevel;
    int coinsSent;  // -1: nothing sent
    int level, xpScore;
};

class AddXpTest : public testing::TestWithParam<XpCase> {};

TEST_P(AddXpTest, GrantsPointsAndCoins) {
    const XpCase& c = GetParam();
    RulesFixture f;
    if (c.difficulty)
        f.context.level->initailDiffculty = *c.difficulty;
    else
        f.context.level.reset();
    if (c.bonusLevel) f.context.driver = PlayerRulesContext::Driver{.isBonusLevel = true};

    f.model.AddXP(c.xp, c.useMultiplier, f.context);

    // Sending nothing differs from sending zero: a grant of 0 points still sends 0 coins and
    // reports a total, while a grant with no level set up does neither.
    if (c.coinsSent < 0) {
        EXPECT_TRUE(f.coins.empty());
        EXPECT_TRUE(f.reported.empty());
    } else {
        EXPECT_EQ(f.coins, (std::vector<std::pair<QString, int>>{{"xp-coin", c.coinsSent}}));
        // There is one report for the whole grant, even when it crosses several levels.
        EXPECT_EQ(f.reported, std::vector<int>{f.table.GetXPForLevel(c.level) + c.xpScore});
    }
    EXPECT_EQ(f.model._levelNumber, c.level);
    EXPECT_EQ(f.model._xpScore, c.xpScore);
}

// The first level takes 10 points, the second 25 and the third 65. So 40 points reach level 3 with
// 5 left over, and 150 reach level 4 with 50 left, as 10 + 25 + 65 = 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddXpTest,
    testing::Values(XpCase{"PlainLevelUp", 10, false, 0, false, 10, 2, 0},
                    XpCase{"DifficultyThree", 10, true, 3, false, 15, 2, 5},
                    // 12.5 points: 12 coins are sent, 13 points are added.
                    XpCase{"DifficultyTwoRoundsPointsUp", 10, true, 2, false, 12, 2, 3},
                    XpCase{"OtherDifficultyUnscaled", 10, true, 1, false, 10, 2, 0},
                    XpCase{"ZeroStillSendsAndReports", 0, false, 0, false, 0, 1, 0},
                    XpCase{"NoLevelSetUpGrantsNothing", 10, true, std::nullopt, false, -1, 1, 0},
                    XpCase{"BonusLevelIsNeverScaled", 10, true, std::nullopt, true, 10, 2, 0},
                    XpCase{"SeveralLevelsInOneGrant", 40, false, 0, false, 40, 3, 5},
                    XpCase{"PastTheLastLevelPointsAccumulate", 150, false, 0, false, 150, 4, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelUpTest, EachLevelUpFillsTheChestAndLogsTheNewLevel) {
    RulesFixture f;
    f.model.AddXP(40, false, f.context);
    EXPECT_TRUE(f.model.hasXPChest);
    // Each level-up replaces the chest's coins instead of adding to them: 100 and then 125 leave
    // 125, not 225.
    EXPECT_EQ(f.model.xpChestCoins, 125);  // the last level-up was from level 2
    EXPECT_EQ(f.events, (std::vector<Event>{{"level_increase_count", "level_number", 2},
                                            {"level_increase_count", "level_number", 3}}));

    RulesFixture first;
    first.model.AddXP(10, false, first.context);
    EXPECT_EQ(first.model.xpChestCoins, 100);
}

}  // namespace
