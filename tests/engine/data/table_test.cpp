/*
 * Feeds small CSV texts to Table and checks the rows, line numbers, typed cells and error messages
 * that come back. Parse splits and unquotes, while number conversion happens when a cell is read,
 * so a bad number surfaces from the read and a quoting error from Parse itself. Cells flattens a
 * row so that whole rows can be compared. The last test goes through Load and the process-wide
 * content folder, which it has to put back.
 */
#include "engine/data/table.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "engine/core/content.h"

namespace {

using engine::Table;
using engine::TableError;
using engine::TableOptions;

std::vector<std::string> Cells(const engine::TableRow& row) {
    std::vector<std::string> cells;
    for (size_t i = 0; i < row.Size(); ++i) cells.push_back(row.Text(i));
    return cells;
}

TEST(Table, ReadsHeaderAndRowsWithTheirLineNumbers) {
    // A byte-order mark, the three line ends, a blank line and empty cells.
    const Table table =
        Table::Parse("\xEF\xBB\xBFname,bonus,difficulty\r\nRiver,,2\r\n\nPass,Bonus,\rLast,x,1", "levels");
    EXPECT_EQ(table.Header(), (std::vector<std::string>{"name", "bonus", "difficulty"}));
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(Cells(table[0]), (std::vector<std::string>{"River", "", "2"}));
    EXPECT_EQ(Cells(table[1]), (std::vector<std::string>{"Pass", "Bonus", ""}));
    EXPECT_EQ(table[0].Line(), 2);
    EXPECT_EQ(table[1].Line(), 4);
    EXPECT_EQ(table[2].Line(), 5);
    EXPECT_EQ(table.Column("difficulty"), 2u);
    EXPECT_EQ(table[2].Int("difficulty"), 1);
}

TEST(Table, QuotedCellsHoldSeparatorsQuotesAndLineBreaks) {
    const TableOptions options{.quotes = true, .comment = "#"};
    const Table table = Table::Parse(
        "a,b\n# a note\n\"one, two\",\"say \"\"hi\"\"\"\n\"two\nlines\",x\nend,\"\"\n", "quoted", options);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(Cells(table[0]), (std::vector<std::string>{"one, two", "say \"hi\""}));
    EXPECT_EQ(Cells(table[1]), (std::vector<std::string>{"two\nlines", "x"}));
    EXPECT_EQ(table[1].Line(), 4);
    EXPECT_EQ(table[2].Line(), 6);
    EXPECT_EQ(Cells(table[2]), (std::vector<std::string>{"end", ""}));

    // What the writer quotes, the reader gives back.
    const std::vector<std::string> cells{"(BPS_Capture,BPS_GTH)", "a \"b\"", "two\r\nlines", "", "plain"};
    // With no header the written line is row 0. The temporary table lives until the end of the
    // full expression, and Cells has copied the text by then.
    EXPECT_EQ(Cells(Table::Parse(engine::CsvLine(cells), "written", {.header = false, .quotes = true})[0]),
              cells);
}

TEST(Table, TypedCells) {
    // The header has one cell and the row seven, so a row may be wider than its header. Blanks
    // around numbers are ignored, also inside the list "5;18; 40".
    const Table table = Table::Parse("h\n 12 ,+3,-4,5;18; 40,,2.5,Arrows\n", "typed");
    const auto& row = table[0];
    EXPECT_EQ(row.Int(0), 12);
    EXPECT_EQ(row.Int(1), 3);
    EXPECT_EQ(row.Int(2), -4);
    EXPECT_EQ(row.Ints(3), (std::vector<int>{5, 18, 40}));
    EXPECT_TRUE(row.Ints(4).empty());
    EXPECT_EQ(row.IntOr(4, 0), 0);
    // Index 9 lies past the end of the row, and yields the fallback just as the empty cell 4 does.
    EXPECT_EQ(row.IntOr(9, -1), -1);
    EXPECT_FLOAT_EQ(row.Float(5), 2.5f);
    EXPECT_EQ(row.Text(6), "Arrows");
    EXPECT_EQ(Table::Parse("h\nSo; at last; home\n", "story")[0].TextWithCommas(0), "So, at last, home");
}

TEST(Table, PairAndLineTables) {
    const Table levels =
        Table::Parse("1@0\n 2 @ 100 \r\n\n\t3@250\n", "experience", TableOptions::Pairs('@'));
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[1].Int(0), 2);
    EXPECT_EQ(levels[1].Int(1), 100);
    EXPECT_EQ(levels[2].Line(), 4);

    // Without a separator the comma stays in the text, and the first line is already a row.
    const Table titles =
        Table::Parse("Win 10 battles, anywhere\nCapture 50\n", "achievements", TableOptions::Lines());
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0].Text(0), "Win 10 battles, anywhere");
}

TEST(Table, AMalformedTableNamesTheFileTheLineAndTheReason) {
    struct Case {
        const char* text;
        TableOptions options;
        // Reads the cell that must fail; null where Parse itself must throw.
        std::function<void(const Table&)> read;
        const char* message;
    };
    const Case cases[] = {
        {"name,difficulty\nRiver,2\nPass,hard\n",
         {},
         [](const Table& t) { t[1].Int(1); },
         R"(bad.csv:3: column 1 (difficulty): "hard" is not an integer)"},
        {"name,cells\nRiver,5;x\n",
         {},
         [](const Table& t) { t[0].Ints(1); },
         R"(bad.csv:2: column 1 (cells): "x" is not an integer)"},
        {"a,b\n\nshort\n",
         {},
         [](const Table& t) { t[0].Text(1); },
         "bad.csv:3: column 1 (b) is missing: the line has 1 cells"},
        {"a\nshort\n",
         {},
         [](const Table& t) { t[0].Require(8); },
         "bad.csv:2: has 1 cells, needs at least 8"},
        {"a\n1\n", {}, [](const Table& t) { t[0].Int("Coins"); }, R"(bad.csv:2: there is no column "Coins")"},
        {"a\n1\n", {}, [](const Table& t) { t.Column("Coins"); }, R"(bad.csv:1: there is no column "Coins")"},
        {"1@0\n2@\n", TableOptions::Pairs('@'), [](const Table& t) { t[1].Int(1); },
         R"(bad.csv:2: column 1: "" is not an integer)"},
        {"99999999999\n",
         {.header = false},
         [](const Table& t) { t[0].Int(0); },
         R"(bad.csv:1: column 0: "99999999999" is not an integer)"},
        {"a\nx,\"open\n\nstill open\n", {.quotes = true}, nullptr, "bad.csv:2: a quoted cell is not closed"},
        {"a\n\"closed\"late\n",
         {.quotes = true},
         nullptr,
         "bad.csv:2: text follows the closing quote of a cell"},
    };
    for (const Case& c : cases) {
        try {
            const Table table = Table::Parse(c.text, "bad.csv", c.options);
            if (c.read) c.read(table);
            // Reached only when nothing threw; it records the failure and lets the remaining cases
            // run.
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const TableError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST(Table, LoadsShippedTablesFromTheDataFolder) {
    QTemporaryDir content;
    // Opening a file for writing does not create its folders, so they have to exist first.
    ASSERT_TRUE(QDir(content.path()).mkpath("data/levels"));
    QFile file(content.filePath("data/levels/thar.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("name,bonus,difficulty\nDunes,,3\nOasis,,three\n");
    // Closing flushes the buffered bytes, which Load needs to find on disk.
    file.close();

    // The content folder is shared by the whole process. The checks from here on are EXPECTs,
    // which do not return early, so the restore at the end is reached when one fails.
    const QString before = engine::ContentDir();
    engine::SetContentDir(content.path());
    const Table table = Table::Load("levels/thar.csv");
    EXPECT_EQ(table[0].Int(2), 3);
    try {
        table[1].Int(2);
        ADD_FAILURE() << "a bad cell was read";
    } catch (const TableError& error) {
        EXPECT_EQ(error.File(), "data/levels/thar.csv");
        EXPECT_EQ(error.Line(), 3);
    }
    try {
        Table::Load("levels/missing.csv");
        ADD_FAILURE() << "a missing table was read";
    } catch (const TableError& error) {
        EXPECT_EQ(error.File(), "data/levels/missing.csv");
        EXPECT_EQ(error.Line(), 0);
    }
    engine::SetContentDir(before);
}

}  // namespace
