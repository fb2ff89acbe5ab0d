/*
 * Covers the experience table, read from lines of a level and its points joined by an at sign, and
 * the easing of a level's difficulty after losses. Tables are built from text in memory except for
 * one test that reads the shipped file. Parsing stops at the first bad line, and look-ups answer
 * zero for a level that is absent. Easing takes the win count as an argument or, without one, from
 * the player settings.
 */
#include <gtest/gtest.h>

#include "core/level_details.h"
#include "core/level_system.h"
#include "core/player_link.h"

namespace {

// LoadData returns an error only when a line fails to read, so an empty result means success. A
// failure here is reported, but the table is still returned.
LevelSystem TableOf(const QString& text) {
    LevelSystem table;
    table.rawFile = text;
    EXPECT_FALSE(table.LoadData().has_value());
    return table;
}

TEST(ExperienceTable, ReadsLinesIgnoringBlanksAndCarriageReturns) {
    const LevelSystem table = TableOf(" 1 @ 0\r\n2@10\n\n3@ 25 \n");
    ASSERT_EQ(table.levelStats.size(), 3u);
    EXPECT_EQ(table.GetXPForLevel(2), 10);
    EXPECT_EQ(table.GetXPForNextLevel(2), 25);
    EXPECT_EQ(table.GetRequiredXP(1), 10);
}

TEST(ExperienceTable, AMissingLevelYieldsZero) {
    const LevelSystem table = TableOf("1@0\n2@10\n3@25");
    EXPECT_EQ(table.GetXPForLevel(7), 0);
    EXPECT_EQ(table.GetXPForLevel(0), 0);
    // The points needed are the next level's minus this level's, and the absent next level counts
    // as 0, so the result is 0 - 25.
    EXPECT_EQ(table.GetRequiredXP(3), -25);  // the last level has no next one
}

TEST(ExperienceTable, TheFirstEntryOfALevelWins) {
    const LevelSystem table = TableOf("2@10\n2@99");
    EXPECT_EQ(table.GetXPForLevel(2), 10);
}

TEST(ExperienceTable, ALineThatDoesNotReadStopsTheImportAndKeepsWhatCameBefore) {
    // In turn: no separator, points that are no number, one field too many, and no level number.
    for (const QString bad : {"3-25", "3@x", "3@25@1", "@25"}) {
        LevelSystem table;
        table.rawFile = "1@0\n2@10\n" + bad + "\n4@45";
        const auto error = table.LoadData();
        ASSERT_TRUE(error.has_value()) << bad.toStdString();
        EXPECT_EQ(error->line, 3);
        // The two lines before the bad one stay, and the good line after it is never read.
        EXPECT_EQ(table.levelStats.size(), 2u);
    }
}

TEST(ExperienceTable, TheShippedTableStartsAtZeroAndRises) {
    const LevelSystem table = LevelSystem::FromDataFile();
    ASSERT_GE(table.levelStats.size(), 50u);
    EXPECT_EQ(table.GetXPForLevel(1), 0);
    for (size_t i = 0; i < table.levelStats.size(); ++i) {
        // Level n must sit at position n - 1, which rules out gaps, repeats and lines out of
        // order.
        EXPECT_EQ(table.levelStats[i].levelNumber, int(i + 1));
        if (i > 0) {
            EXPECT_GT(table.levelStats[i].xpLevel, table.levelStats[i - 1].xpLevel);
        }
    }
}

TEST(DifficultyEasing, OneStepPerLossMark) {
    struct Case {
        int initial, losses, totalWins, eased;
        float mark;
    };
    // The mark is 1 loss up to 10 wins and 1.5 from 11 on. Each full mark takes one step off,
    // never below 0: from 3 with 4 losses and 11 wins, 4 / 1.5 holds two marks, so the result is
    // 1. The start value 7 is left as it is.
    const Case cases[] = {
        {3, 0, 0, 3, 1.0f},  {3, 1, 0, 2, 1.0f},  {3, 2, 10, 1, 1.0f}, {3, 3, 10, 0, 1.0f},
        {3, 9, 0, 0, 1.0f},  {3, 1, 11, 3, 1.5f}, {3, 2, 11, 2, 1.5f}, {3, 4, 11, 1, 1.5f},
        {3, 5, 11, 0, 1.5f}, {2, 1, 0, 1, 1.0f},  {2, 2, 0, 0, 1.0f},  {2, 2, 11, 1, 1.5f},
        {2, 3, 11, 0, 1.5f}, {1, 1, 11, 1, 1.5f}, {1, 2, 11, 0, 1.5f}, {0, 5, 0, 0, 1.0f},
        {7, 5, 0, 7, 1.0f},
    };
    for (const Case& c : cases) {
        LevelDetails level("Thar 4");
        level.initailDiffculty = c.initial;
        level.DiffcultyCascade(c.losses, c.totalWins);
        EXPECT_EQ(level.currentDiffculty, c.eased)
            << "from " << c.initial << " with " << c.losses << " losses and " << c.totalWins << " wins";
        EXPECT_FLOAT_EQ(level.lossMark, c.mark);
        // The starting value is never overwritten, so easing again begins from it and not from an
        // already eased level.
        EXPECT_EQ(level.initailDiffculty, c.initial);
    }
}

TEST(DifficultyEasing, TakesTheWinCountFromThePlayerModel) {
    PlayerLink::Install([] { return CorePlayerSettings{.totalWins = 11}; }, [](const CorePlayerSettings&) {});
    LevelDetails level("Himalaya 2");
    level.initailDiffculty = 3;
    // Two losses against a mark of 1.5 take one step, from 3 to 2. Had the stored 11 wins not been
    // read, the mark would be 1 and the result 1.
    level.DiffcultyCascade(2);
    PlayerLink::Install({}, {});
    EXPECT_EQ(level.currentDiffculty, 2);  // the mark of 1.5 losses of a player of more than 10 wins
}

}  // namespace
