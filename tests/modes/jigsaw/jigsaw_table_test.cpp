// The jigsaw table: unlock values from the wins, malformed tables refused with their line, and the shipped
// table and puzzles, which must let every puzzle be unlocked and finished.
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "engine/data/table.h"
#include "modes/jigsaw/jigsaw_rules.h"
#include "modes/jigsaw/jigsaw_table.h"

namespace {

// Gives the puzzle all its cells in board order and a non-empty description, so a test can see
// whether the reading replaces a field or leaves it alone.
std::shared_ptr<JigSawSO> Puzzle(const QString& header, const QString& description = "own words") {
    auto puzzle = std::make_shared<JigSawSO>();
    puzzle->Header = header;
    puzzle->Description = description;
    puzzle->WinReq2 = 77;  // a value the reading may leave alone
    for (int i = 0; i < jigsaw_board::kPieces; ++i)
        puzzle->JigSawDetails.push_back({i, jigsaw_board::CellCentre(i)});
    return puzzle;
}

// The reader shares the puzzles with the test, so what StartReading writes can be checked through
// the test's own pointers.
JigsawCsvReader Reader(const std::string& rows, std::vector<std::shared_ptr<JigSawSO>> loaded) {
    JigsawCsvReader reader;
    reader.SetTable("a,b,c,d,e,f,g,h\n" + rows, "test.csv");
    reader.jigSawSOs = std::move(loaded);
    return reader;
}

TEST(JigsawTable, UnlockValuesFollowTheWins) {
    struct Case {
        std::string row;
        int wins, unlocked, winReq, winReq2, winsRequired, next;
    };
    // After the row come wins, unlocked, winReq, winReq2, winsRequired and next. With batches of
    // 12 at 0, 5 and 10 wins, 7 wins open two batches (24 pieces) and leave 10 - 7 = 3 to go.
    // Blank later thresholds leave WinReq2 at its preset 77. In the last case 20000002 - 2 =
    // 20,000,000 stays whole in winsRequired, while unlockWinReq stops at 10,000,000.
    const Case cases[] = {
        {"1,P,,x,12,0,5,10", 7, 24, 0, 0, 3, 3},
        {"1,P,,x,12,0,5,10", 0, 12, 0, 5, 10, 5},
        {"1,P,,x,12,0,5,10", 10, 36, 0, 0, 0, 0},
        {"1,P,,x,36,8,,", 2, 0, 6, 77, 6, 6},
        {"1,P,,x,36,8,,", 8, 36, 0, 77, 0, 77},
        {"1,P,,x,36,20000002,,", 2, 0, 10'000'000, 77, 20'000'000, 10'000'000},
    };
    for (const Case& c : cases) {
        // A fresh puzzle for each case puts WinReq2 back to 77, so no case sees what the one
        // before it wrote.
        auto puzzle = Puzzle("P");
        JigsawCsvReader reader = Reader(c.row + "\n", {puzzle});
        reader.StartReading(c.wins);
        SCOPED_TRACE(c.row + " at " + std::to_string(c.wins));
        EXPECT_EQ(puzzle->unlockedPieces, c.unlocked);
        EXPECT_EQ(puzzle->unlockWinReq, c.winReq);
        EXPECT_EQ(puzzle->WinReq2, c.winReq2);
        EXPECT_EQ(puzzle->winsRequired, c.winsRequired);
        EXPECT_EQ(puzzle->NextBatchWins(), c.next);
        EXPECT_EQ(reader.TotalUnlockedPieces, c.unlocked);
    }
}

TEST(JigsawTable, RowsFindTheirPuzzlesByTitleAndCountWithoutOne) {
    auto first = Puzzle("First"), second = Puzzle("Second", "kept");
    // The puzzles are loaded in the opposite order to the rows, so the indexes checked below can
    // only come from the table. Row 3 repeats a title already taken and row 4 names no loaded
    // puzzle.
    JigsawCsvReader reader =
        Reader("1,First,A; B,x,12,0,,\n2,Second,,x,12,0,,\n3,First,,x,12,0,,\n4,Missing,,x,12,0,3,\n",
               {second, first});
    int raised = 0;
    EventManager::InitializeJigsawNoti.Subscribe(&raised, &raised, [&] { ++raised; });
    reader.StartReading(1);
    // The handler holds a reference to a local and the event outlives this test, so it must be
    // removed before the test returns.
    EventManager::InitializeJigsawNoti.Unsubscribe(&raised, &raised);
    ASSERT_EQ(reader.runtimeJigSawSOs.size(), 2u);
    EXPECT_EQ(reader.runtimeJigSawSOs[0], first);
    EXPECT_EQ(first->PUZZLEINDEX, 0);
    EXPECT_EQ(second->PUZZLEINDEX, 1);
    // A comma would end the column, so the table writes a semicolon and the reading turns it into
    // a comma. The blank description of the second row leaves the puzzle's own text.
    EXPECT_EQ(first->Description, "A, B");
    EXPECT_EQ(second->Description, "kept");
    // Four rows at 12 each; at 1 win the second batch of the last row, due at 3, is still closed.
    EXPECT_EQ(reader.TotalUnlockedPieces, 48);  // the taken and the missing rows still count
    EXPECT_EQ(raised, 1);

    // Before any puzzle is loaded nothing is listed, but the total is known.
    JigsawCsvReader empty = Reader("1,First,,x,12,0,,\n", {});
    empty.StartReading(0);
    EXPECT_TRUE(empty.runtimeJigSawSOs.empty());
    EXPECT_EQ(empty.TotalUnlockedPieces, 12);
}

TEST(JigsawTable, MalformedLinesAreRefusedWithTheirLine) {
    struct Case {
        std::string rows;
        int line;
    };
    // In order: a second row with six columns instead of eight, a word for a number, a blank line
    // between rows (itself the line reported), a fraction, and a blank piece count. Only the last
    // two columns are left blank in rows that other tests accept.
    const Case cases[] = {
        {"1,P,,x,12,0,,\n1,P,,x,12,0\n", 3},
        {"1,P,,x,twelve,0,,\n", 2},
        {"1,P,,x,12,0,,\n\n1,P,,x,12,0,,\n", 3},
        {"1,P,,x,12,0,1.5,\n", 2},
        {"1,P,,x,,0,,\n", 2},
    };
    for (const Case& c : cases) {
        JigsawCsvReader reader = Reader(c.rows, {Puzzle("P")});
        try {
            reader.StartReading(0);
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted " << c.rows;
        } catch (const engine::TableError& error) {
            EXPECT_EQ(error.Line(), c.line) << c.rows;
            EXPECT_EQ(error.File(), "test.csv");
        }
    }
}

TEST(JigsawTable, PuzzleFilesNameEveryCellOnce) {
    // The cells run from 35 down to 0, with a comma after each but the last, so the checks below
    // show that the pieces keep the file's order and not the board's.
    const QByteArray whole = R"({"header":"T","picture":"art/x","order":[)" + [] {
        QByteArray cells;
        for (int i = 35; i >= 0; --i) cells += QByteArray::number(i) + (i ? "," : "");
        return cells;
    }() + "]}";
    const JigSawSO puzzle = JigSawSO::Parse(whole, "p.json");
    EXPECT_EQ(puzzle.JigSawDetails.front().Index, 35);
    EXPECT_EQ(puzzle.JigSawDetails.front().correctPos, QVector2D(880, -880));
    // One order repeats a cell and lacks most others, one file has no picture and an empty order,
    // and one is not complete JSON.
    for (const QByteArray& bad : {QByteArray(R"({"header":"T","picture":"art/x","order":[0,1,1]})"),
                                  QByteArray(R"({"header":"T","order":[]})"), QByteArray("[")})
        EXPECT_THROW(JigSawSO::Parse(bad, "p.json"), engine::TableError) << bad.toStdString();
}

// Every shipped row names a shipped puzzle, adds up to 36 pieces, unlocks at least 3 at first and no
// earlier than the row before; every place on the board lies clear of the height clamp, the side zones and
// the strip; and with enough wins each puzzle opens in turn and can be finished.
TEST(JigsawTable, EveryShippedPuzzleCanBeUnlockedAndFinished) {
    static const char* kPuzzles[] = {"forest_exile",   "snow_peaks",     "river_gorge", "sea_city",
                                     "desert_caravan", "basalt_plateau", "war_camp",    "cloud_terrace",
                                     "archers_test",   "chariot_dawn"};
    JigsawCsvReader& reader = JigsawCsvReader::Shared();
    // The reader is shared by the whole process, so puzzles left by an earlier user are dropped
    // first.
    reader.jigSawSOs.clear();
    for (const char* name : kPuzzles)
        reader.jigSawSOs.push_back(LoadShippedPuzzle(QString("jigsaw/") + name));
    LoadShippedJigsawTable();
    reader.StartReading(0);
    // A row whose title matches no puzzle is not listed, so a mismatch shows up as a smaller
    // count; stopping here also keeps front() off an empty list.
    ASSERT_EQ(reader.runtimeJigSawSOs.size(), std::size(kPuzzles));
    EXPECT_GE(reader.runtimeJigSawSOs.front()->unlockedPieces, 3) << "the tutorial needs three pieces";
    int previousFirst = 0;
    for (const auto& puzzle : reader.runtimeJigSawSOs) {
        SCOPED_TRACE(puzzle->Header.toStdString());
        // Read at 0 wins, the wins still missing equal the row's own threshold, so they can be
        // compared from row to row.
        const int first = puzzle->unlockWinReq;
        EXPECT_GE(first, previousFirst);
        previousFirst = first;
        EXPECT_GE(puzzle->unlockFrequency, 3);
        for (const auto& piece : puzzle->JigSawDetails) {
            const QVector2D p = piece.correctPos;
            EXPECT_TRUE(p.y() < 0 && p.y() > -jigsaw_board::kBoardSize) << piece.Index;
            EXPECT_TRUE(p.x() > 20 + 40 && p.x() < jigsaw_board::kBoardSize - 20 - 40) << piece.Index;
        }
    }
    // Reading again works the values out afresh for the same puzzles; the total below is 10 times
    // 36, with nothing carried over from the reading at 0 wins.
    reader.StartReading(1000);
    jigsaw_rules::Records records;
    for (size_t i = 0; i < reader.runtimeJigSawSOs.size(); ++i) {
        const JigSawSO& puzzle = *reader.runtimeJigSawSOs[i];
        EXPECT_EQ(puzzle.unlockedPieces, 36) << puzzle.Header.toStdString();
        // One record is added per pass, so records.back() belongs to puzzle i and the puzzles
        // before it are already finished when its state is asked for.
        records.emplace_back();
        EXPECT_EQ(jigsaw_rules::StateOf(i, records, puzzle), jigsaw_rules::TileState::InProgress);
        records.back().PiecesSet = puzzle.UnlockedIndexes();
        jigsaw_rules::RepairRecords(records, reader.runtimeJigSawSOs);
        EXPECT_EQ(jigsaw_rules::StateOf(i, records, puzzle), jigsaw_rules::TileState::Finished);
    }
    EXPECT_EQ(reader.TotalUnlockedPieces, 360);
    reader.jigSawSOs.clear();
    reader.runtimeJigSawSOs.clear();
}

}  // namespace
