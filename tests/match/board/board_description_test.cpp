/*
 * Covers how the text of a board description is read and laid out. Cell tokens and cell references
 * are parsed on their own first; LayOut then turns runs of tokens into placed and numbered cells
 * for each seat. TwoSeats supplies a small valid board, which the later tests lay out as it is or
 * spoil in one place to read the BoardError text.
 */
#include <gtest/gtest.h>

#include "match/board/board_description.h"

namespace {

TEST(BoardDescription, CellTokensReadKindContentIndexAndBranch) {
    struct Case {
        const char* token;
        CellType type;
        SpecialCellType special;
        int index;
        DirectionalCell branch;
    };
    // A token is a kind letter, then optionally ':' with the content and '#' with the index. The
    // branch mark may stand before the index, as in "N<#13", or after it, as in "N#7>". Parts left
    // out read as NA or 0.
    const Case cases[] = {
        {"N", CellType::NORMAL, SpecialCellType::NA, 0, DirectionalCell::NA},
        {"T:safe", CellType::TOLVANE, SpecialCellType::SAFECELL, 0, DirectionalCell::NA},
        {"N:spike#12", CellType::NORMAL, SpecialCellType::SPIKE, 12, DirectionalCell::NA},
        {"N<#13", CellType::NORMAL, SpecialCellType::NA, 13, DirectionalCell::LEFT},
        {"N#7>", CellType::NORMAL, SpecialCellType::NA, 7, DirectionalCell::RIGHT},
        {"X", CellType::TOLVANECENTER, SpecialCellType::NA, 0, DirectionalCell::NA},
        {"B", CellType::BASE, SpecialCellType::NA, 0, DirectionalCell::NA},
    };
    for (const Case& c : cases) {
        CellPlan cell = ParseCellToken(c.token);
        EXPECT_EQ(cell.type, c.type) << c.token;
        EXPECT_EQ(cell.special, c.special) << c.token;
        EXPECT_EQ(cell.obstacleIndex, c.index) << c.token;
        EXPECT_EQ(cell.branch, c.branch) << c.token;
    }
    // An unknown kind, an unknown content, an index that is no number, and a stray sign.
    for (const char* bad : {"Q", "N:lava", "N#x", "N!"}) EXPECT_THROW(ParseCellToken(bad), BoardError) << bad;
}

TEST(BoardDescription, ReferencesWalkRangesEitherWay) {
    // The number before the dot is the seat. A range may run downwards, and its order is kept:
    // "1.2-0" gives cells 2, 1, 0.
    std::vector<CellRef> refs = ParseCellRefs("0.3-5 1.2-0 2.7");
    std::vector<CellRef> want = {{0, 3}, {0, 4}, {0, 5}, {1, 2}, {1, 1}, {1, 0}, {2, 7}};
    EXPECT_EQ(refs, want);
}

BoardDescription TwoSeats() {
    BoardDescription d;
    d.arena = "Fixture";
    d.layout = "Sprint";
    d.mode = "TwoPlayer";
    d.seats.resize(2);
    // A run holds its start, the step between cells, the tokens, whether it belongs to the lane,
    // and the first index.
    d.seats[0].runs = {{{0, 0}, {0, 0.55f}, "S N N N E", true, 5}, {{1, 0}, {0.55f, 0}, "B B", false, 0}};
    d.seats[1].runs = {{{0, 3}, {0, 0.55f}, "B B", false, 0}};
    d.sharedHolder = true;
    return d;
}

TEST(BoardDescription, LaysOutRunsNumbersPlainCellsAndGivesSharedBases) {
    BoardLayoutData board = LayOut(TwoSeats());
    ASSERT_EQ(board.seatCells[0].size(), 9u);  // the shared holder takes the second seat's base cells too
    EXPECT_TRUE(board.seatCells[1].empty());
    // Two steps of 0.55 from the start; the second number of a step goes to z.
    EXPECT_EQ(board.seatCells[0][2].position, QVector3D(0, 0, 1.1f));
    EXPECT_EQ(board.seatCells[0][1].obstacleIndex, 5);
    // Numbering starts at 5 with the first plain cell, so cells 1, 2 and 3 get 5, 6 and 7. The
    // start cell uses up no number.
    EXPECT_EQ(board.seatCells[0][3].obstacleIndex, 7);
    EXPECT_EQ(board.seatCells[0][0].obstacleIndex, 0);  // only plain cells are numbered
    EXPECT_EQ(board.baseCells[0], (std::vector<int>{5, 6}));
    // These are positions in the shared holder: lane cells 0 to 4, then the first seat's bases,
    // then the second's.
    EXPECT_EQ(board.baseCells[1], (std::vector<int>{7, 8}));
}

TEST(BoardDescription, FaultsNameTheBoardAndWhatIsWrong) {
    auto fault = [](BoardDescription d) -> std::string {
        try {
            LayOut(std::move(d));
        } catch (const BoardError& e) {
            return e.what();
        }
        // Without an exception the text is empty, so the comparison fails.
        return "";
    };
    BoardDescription missing = TwoSeats();
    missing.paths.leftDirectionPath = "0.0-12";
    // Seat 0 holds cells 0 to 8, so 0.9 is the first one missing from the range.
    EXPECT_EQ(fault(missing), "board Fixture: leftDirectionPath names the missing cell 0.9");
    BoardDescription split = TwoSeats();
    // The new lane run comes after the base run, which breaks the lane in two.
    split.seats[0].runs.push_back({{3, 0}, {0, 0.55f}, "N", true, 0});
    EXPECT_EQ(fault(split), "board Fixture: seat 0: the lane runs do not follow one another");
    BoardDescription layout = TwoSeats();
    layout.layout = "Spiral";
    EXPECT_EQ(fault(layout), "board Fixture: unknown layout \"Spiral\"");
}

}  // namespace
