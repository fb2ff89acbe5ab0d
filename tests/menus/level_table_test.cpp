/*
 * Checks how level tables are read, then whether the tables shipped for the arenas make sense. The
 * first tests feed small rows through Read, which puts the header in front and hands the text to
 * ReadLevelTable. The later ones load the real tables and compare them with the cells that
 * LoadBoard reports, using BoardIndexes and ExpectOnBoard, while MeanDifficulty and Hazards
 * measure whether an arena gets harder.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <set>

#include "engine/data/table.h"
#include "match/board/board_description.h"
#include "menus/level_table.h"

namespace {

using Obstacle = LevelDetails::ObstaclesData;
constexpr const char* kHeader = "name,bonus,difficulty,safe,prison,spring,spike,boulder\n";

std::vector<LevelDetails> Read(const std::string& rows) {
    return ReadLevelTable(engine::Table::Parse(kHeader + rows, "test.csv"));
}

TEST(LevelTable, ReadsObstaclesInTheFixedOrderOfKinds) {
    // The columns run safe, prison, spring, spike, boulder, but the result puts prison cell 5
    // after the spike. The reader accepts cell 12 in two columns.
    const auto levels = Read("Gate,,2,12;3,5,7,12,9\n");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].LevelName, "Gate");
    EXPECT_EQ(levels[0].initailDiffculty, 2);
    EXPECT_FALSE(levels[0].isBonusLevel);
    // Safe cells, then springs, spikes, prisons and boulders: cell 12 is safe first and a spike after.
    const std::vector<Obstacle> expected{{12, SpecialCellType::SAFECELL}, {3, SpecialCellType::SAFECELL},
                                         {7, SpecialCellType::SPRING},    {12, SpecialCellType::SPIKE},
                                         {5, SpecialCellType::IMPRISION}, {9, SpecialCellType::CAUGHT}};
    EXPECT_EQ(levels[0].obstaclesData, expected);
}

TEST(LevelTable, ABonusRowReadsOnlyItsNameAndMark) {
    // The first row's difficulty 3 and its cells are ignored, and the second may stop after the
    // mark although an ordinary row that short is an error.
    const auto levels = Read("Gold,Bonus,3,1;2,4,,,\nShort,Bonus\nLower,bonus,1,,,,,\n");
    ASSERT_EQ(levels.size(), 3u);
    for (int i : {0, 1}) {
        EXPECT_TRUE(levels[i].isBonusLevel);
        EXPECT_EQ(levels[i].initailDiffculty, 0);
        EXPECT_TRUE(levels[i].obstaclesData.empty());
        EXPECT_EQ(DifficultyLabel(levels[i]), "Bonus Level");
    }
    EXPECT_FALSE(levels[2].isBonusLevel);  // the mark is case-sensitive
}

TEST(LevelTable, DifficultyLabels) {
    // Values outside 0 to 3 fall back to the same label as 2.
    const std::pair<int, const char*> cases[] = {{0, "Easy"}, {1, "Easy"},        {2, "Challenging"},
                                                 {3, "Hard"}, {7, "Challenging"}, {-1, "Challenging"}};
    for (const auto& [difficulty, label] : cases) {
        LevelDetails level("x");
        level.initailDiffculty = difficulty;
        EXPECT_EQ(DifficultyLabel(level), label) << difficulty;
    }
}

TEST(LevelTable, AMalformedRowNamesItsLine) {
    // In turn: one field short of the eight, a difficulty that is no number, an empty item between
    // separators, a trailing separator, and a name alone without the bonus mark.
    for (const std::string bad :
         {"Gate,,2,1,2,3,4\n", "Gate,,two,,,,,\n", "Gate,,1,1;;2,,,,\n", "Gate,,1,1;,,,,\n", "Gate\n"}) {
        try {
            Read("Fine,,0,,,,,\n" + bad);
            // Without this, a bad row that was read without an error would let the test pass.
            ADD_FAILURE() << "read: " << bad;
        } catch (const engine::TableError& error) {
            EXPECT_EQ(error.Line(), 3) << bad;
        }
    }
}

// The obstacle-slot numbers the arena's board gives its cells.
std::set<int> BoardIndexes(Battlefield battlefield) {
    // Index 0 marks a cell without an obstacle slot and is left out.
    std::set<int> indexes;
    const BoardLayoutData board = LoadBoard(QString::fromUtf8(Name(battlefield)));
    for (const auto& seat : board.seatCells)
        for (const CellPlan& cell : seat)
            if (cell.obstacleIndex != 0) indexes.insert(cell.obstacleIndex);
    return indexes;
}

// Stricter than the reader: a cell must exist on the board and may appear only once, whatever its
// kind. A failed insert reveals the repeat.
void ExpectOnBoard(const LevelDetails& level, const std::set<int>& board, const QString& where) {
    std::set<int> listed;
    for (const Obstacle& obstacle : level.obstaclesData) {
        EXPECT_TRUE(board.contains(obstacle.indexNumber))
            << where.toStdString() << ": cell " << obstacle.indexNumber << " is not on the board";
        EXPECT_TRUE(listed.insert(obstacle.indexNumber).second)
            << where.toStdString() << ": cell " << obstacle.indexNumber << " is listed twice";
    }
}

// Covers from up to but not including to. Bonus levels are skipped because their difficulty reads
// as 0 and would pull the mean down: 1, bonus, 2 gives 1.5, not 1. The range needs at least one
// ordinary level, or the division gives NaN.
double MeanDifficulty(const std::vector<LevelDetails>& levels, size_t from, size_t to) {
    double sum = 0;
    int count = 0;
    for (size_t i = from; i < to; ++i)
        if (!levels[i].isBonusLevel) sum += levels[i].initailDiffculty, ++count;
    return sum / count;
}

int Hazards(const LevelDetails& level) {
    return int(std::ranges::count_if(
        level.obstaclesData, [](const Obstacle& o) { return o.specialCell != SpecialCellType::SAFECELL; }));
}

TEST(ShippedLevelTables, EveryArenaHasTwentyLevelsThatRiseAndFitItsBoard) {
    // Runs up to the NA enumerator, so an arena added before it is checked as well.
    for (int field = 0; field < int(Battlefield::NA); ++field) {
        const auto battlefield = Battlefield(field);
        const QString arena = QString::fromUtf8(Name(battlefield));
        const auto levels = LoadLevelTable(battlefield);
        // Must stop the test on failure, because the checks below index up to level 19.
        ASSERT_EQ(levels.size(), 20u) << arena.toStdString();

        QSet<QString> names;
        std::set<SpecialCellType> kinds;
        int bonus = 0;
        const std::set<int> board = BoardIndexes(battlefield);
        for (const LevelDetails& level : levels) {
            EXPECT_FALSE(level.LevelName.isEmpty());
            EXPECT_FALSE(names.contains(level.LevelName)) << level.LevelName.toStdString();
            names.insert(level.LevelName);
            bonus += level.isBonusLevel;
            // DifficultyLabel would hide a value out of range behind an ordinary label, so the
            // range is checked here.
            EXPECT_TRUE(level.initailDiffculty >= 0 && level.initailDiffculty <= 3);
            ExpectOnBoard(level, board, arena + " " + level.LevelName);
            for (const Obstacle& obstacle : level.obstaclesData) kinds.insert(obstacle.specialCell);
        }
        EXPECT_GE(bonus, 2) << arena.toStdString();
        EXPECT_FALSE(levels.front().isBonusLevel);
        EXPECT_EQ(kinds.size(), 5u) << arena.toStdString() << " does not use every kind of obstacle";
        // Compares the first five levels with the last five; single levels in between may dip.
        EXPECT_LT(MeanDifficulty(levels, 0, 5), MeanDifficulty(levels, 15, 20)) << arena.toStdString();
        EXPECT_LT(Hazards(levels[1]), Hazards(levels[19])) << arena.toStdString();
    }
}

TEST(ShippedLevelTables, TheFirstMatchIsAnEasyLevelOnThar) {
    const LevelDetails level = LoadFirstMatchLevel();
    EXPECT_FALSE(level.isBonusLevel);
    EXPECT_EQ(level.initailDiffculty, 0);
    // With an empty list, ExpectOnBoard would pass without checking a single cell.
    EXPECT_FALSE(level.obstaclesData.empty());
    ExpectOnBoard(level, BoardIndexes(Battlefield::Thar), "first match");
}

}  // namespace
