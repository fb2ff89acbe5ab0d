// The story table: how pages are read and unlocked, what is refused, and the shipped book itself.
#include <gtest/gtest.h>

#include <set>

#include "engine/data/table.h"
#include "modes/story/story_csv_reader.h"
#include "modes/story/story_rules.h"

namespace {

constexpr const char* kHeader = "Chapter,L1,L2,L3,L4,L5,Wins,Coins,XP\n";

StoryCsvReader Read(const std::string& body, int wins) {
    StoryCsvReader reader;
    reader.SetTable(kHeader + body, "test.csv");
    reader.ReadCsv(wins);
    return reader;
}

TEST(StoryTable, UnlocksPuzzlePagesByTotalWins) {
    // Only "One" counts as a puzzle. The first and last rows ask for 0 wins, yet 4 wins still
    // unlock 0 pages, and 5 wins, exactly the requirement, unlock 1. The rows end in CRLF while
    // the header ends in a bare newline, so both endings must read.
    const std::string book = "Open,a,b,c,d,e,0,0,0\r\nOne,a,b,c,d,e,5,10,2\r\nEnd,a,b,c,d,e,0,0,0\r\n";
    EXPECT_EQ(Read(book, 4).UnlockedPuzzles, 0);
    EXPECT_EQ(Read(book, 5).UnlockedPuzzles, 1);
    const StoryCsvReader reader = Read(book, 5);
    ASSERT_EQ(reader.stories->size(), 3u);
    EXPECT_EQ((*reader.stories)[1].coinReward, 10);
    EXPECT_EQ((*reader.stories)[1].xpReward, 2);
    EXPECT_EQ(reader.headers.size(), 9u);
}

TEST(StoryTable, EdgeShapesOfTheTable) {
    const StoryCsvReader empty = Read("", 3);
    EXPECT_TRUE(empty.stories->empty());
    // With no pages at all the count is -1, which differs from the 0 of a book whose puzzles are
    // all still locked.
    EXPECT_EQ(empty.UnlockedPuzzles, -1);
    // A lone data line is an empty page, however it reads.
    const StoryCsvReader lone = Read("just a line\n", 3);
    ASSERT_EQ(lone.stories->size(), 1u);
    EXPECT_TRUE(lone.stories->front().storyLines.empty());
}

TEST(StoryTable, SemicolonsBecomeCommasAndRereadingRefillsTheSameList) {
    StoryCsvReader reader;
    // The middle row pads its win count with spaces and a plus sign, and the last row has no
    // newline; both must still parse.
    reader.SetTable(
        std::string(kHeader) + "O,a,b,c,d,e,0,0,0\nT,Yes; said he,b,c,d,e, +2 ,1,1\nE,a,b,c,d,e,0,0,0",
        "t.csv");
    reader.ReadCsv(0);
    // Keeps hold of the list from the first read. After the second read it must be the same list
    // with 3 pages, not 6, so rereading clears before it fills.
    const auto held = reader.stories;
    reader.ReadCsv(2);
    EXPECT_EQ(held, reader.stories);
    ASSERT_EQ(held->size(), 3u);
    EXPECT_EQ((*held)[1].storyLines[1], "Yes, said he");
    EXPECT_EQ((*held)[1].winsReq, 2);
    EXPECT_EQ(reader.UnlockedPuzzles, 1);
}

TEST(StoryTable, MalformedLinesAreRefusedWithTheirLine) {
    struct Case {
        std::string body;
        int line;
    };
    for (const Case& c : {Case{"O,a,b,c,d,e,0,0,0\nT,a,b,c,d,e,1,1\nE,a,b,c,d,e,0,0,0\n", 3},
                          Case{"O,a,b,c,d,e,0,0,0\nT,a,b,c,d,e,x,1,1\nE,a,b,c,d,e,0,0,0\n", 3},
                          Case{"O,a,b,c,d,e,0,0,0\n\nE,a,b,c,d,e,0,0,0\n", 3},
                          Case{"O,a,b,c,d,e,0,0,0\nT,a,b,c,d,e,1,1,1\nE,a,b,c,d,e,0,0,2.5\n", 4}}) {
        StoryCsvReader reader;
        reader.SetTable(kHeader + c.body, "bad.csv");
        try {
            reader.ReadCsv(0);
            ADD_FAILURE() << "accepted: " << c.body;
        } catch (const engine::TableError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.body;
            EXPECT_EQ(e.File(), "bad.csv");
        }
    }
}

// The shipped book: a text page at each end, at least twenty puzzles of five distinct lines, rising wins,
// a coin reward on every puzzle, and every page reachable.
TEST(StoryTable, TheShippedBookCanBeUnlockedAndFinished) {
    // The reference taken next is read again after the second load below, so that load must refill
    // this list rather than replace it.
    LoadShippedStory(0);
    const auto& pages = *StoryCsvReader::Shared().stories;
    ASSERT_GE(pages.size(), 22u);
    EXPECT_EQ(pages.back().winsReq, 0);
    int lastWins = 0;
    for (size_t p = 1; p + 1 < pages.size(); ++p) {
        const auto& page = pages[p];
        EXPECT_GT(page.winsReq, lastWins) << "page " << p;
        lastWins = page.winsReq;
        EXPECT_GT(page.coinReward, 0) << "page " << p;
        EXPECT_GT(page.xpReward, 0) << "page " << p;
        // The five lines sit at indexes 1 to 5; the set merges repeats, so a duplicate leaves
        // fewer than 5.
        std::set<QString> lines(page.storyLines.begin() + 1, page.storyLines.begin() + 6);
        EXPECT_EQ(lines.size(), 5u) << "page " << p;
        for (const QString& line : lines) EXPECT_FALSE(line.trimmed().isEmpty()) << "page " << p;
    }
    // Wins rise from page to page, so the last puzzle's requirement is enough for every puzzle.
    LoadShippedStory(lastWins);
    EXPECT_EQ(StoryCsvReader::Shared().UnlockedPuzzles, int(pages.size()) - 2);
    // Solving the open page each time walks the whole book.
    const int n = int(pages.size());
    // With 22 pages, 0 to 19 solved puzzles open pages 1 to 20, and the 20th solved leads to
    // closing page 21.
    for (int completed = 0; completed < n - 2; ++completed)
        EXPECT_EQ(PageViewOf(completed + 1, n, completed, pages[size_t(completed) + 1].winsReq, lastWins),
                  PageView::Open);
    EXPECT_EQ(PageViewOf(n - 1, n, n - 2, 0, lastWins), PageView::ClosingText);
}

}  // namespace
