// The line puzzle's rules: page views, the check and the saved arrangement, the shuffle, the swaps, and
// where the page list and the lock icon go.
#include <gtest/gtest.h>

#include "modes/story/story_rules.h"

namespace {

TEST(StoryRules, PageViews) {
    struct Case {
        int page, completed, winsReq, wins;
        PageView view;
    };
    // A book of 10 pages.
    for (const Case& c :
         {Case{0, 3, 0, 0, PageView::OpeningText}, Case{9, 0, 0, 0, PageView::ClosingText},
          Case{9, 8, 0, 99, PageView::ClosingText}, Case{3, 3, 50, 0, PageView::Solved},
          Case{4, 3, 5, 4, PageView::LockedByWins}, Case{4, 3, 5, 5, PageView::Open},
          Case{6, 3, 5, 9, PageView::LockedByOrder}, Case{6, 3, 50, 9, PageView::LockedByWins},
          Case{1, 0, 1, 1, PageView::Open}, Case{1, 0, 2, 1, PageView::LockedByWins}})
        EXPECT_EQ(PageViewOf(c.page, 10, c.completed, c.winsReq, c.wins), c.view)
            << "page " << c.page << " completed " << c.completed;
}

TEST(StoryRules, TheExtraSlotIsNeverRightAndTheArrangementRecordsEveryPiece) {
    // Saved 1, 0, 2, 3, 5: the first two swapped, two right, the last in the extra slot.
    std::vector<PlacedPiece> pieces = {
        {1, false, 0}, {0, false, 1}, {2, false, 2}, {3, false, 3}, {5, true, 4}};
    EXPECT_EQ(CorrectLines(pieces), 2);
    EXPECT_EQ(SavedArrangement(pieces), (std::vector<int>{1, 0, 2, 3, 5}));
    // Even where the extra slot's position equals the line's index.
    EXPECT_FALSE(IsCorrectlyPlaced({4, true, 4}));
}

TEST(StoryRules, TheShuffleLeavesNoLineInItsPlaceAndKeepsTheInput) {
    engine::Random random(7);
    const std::vector<int> lines = {0, 1, 2, 3, 4};
    // One shuffle in three leaves no line in place; eleven tries leave a line in place well under 1%.
    int keptOne = 0;
    for (int run = 0; run < 200; ++run) {
        const std::vector<int> shuffled = ShuffleList(lines, random);
        std::vector<int> sorted = shuffled;
        std::ranges::sort(sorted);
        ASSERT_EQ(sorted, lines);
        bool kept = false;
        for (size_t i = 0; i < lines.size(); ++i) kept = kept || shuffled[i] == lines[i];
        keptOne += kept;
    }
    EXPECT_LE(keptOne, 5);
    // A single element cannot move: the eleventh shuffle is returned as it is.
    EXPECT_EQ(ShuffleList(std::vector<int>{9}, random), std::vector<int>{9});
}

TEST(StoryRules, TheTutorialSwapsGiveTheirArrangementAndSkipPairsOutside) {
    std::vector<int> pieces = {0, 1, 2, 3, 4};
    SwapElements(pieces, {{0, 3}, {1, 4}, {2, 1}, {7, 0}, {-1, 2}});
    EXPECT_EQ(pieces, (std::vector<int>{3, 2, 4, 0, 1}));
}

TEST(StoryRules, PageListAnchorAndLockIconPlace) {
    EXPECT_EQ(PageListAnchor(10, 1), 2);
    EXPECT_EQ(PageListAnchor(10, 5), 4);
    EXPECT_EQ(PageListAnchor(10, 8), 5);
    EXPECT_EQ(LockIconPlaceFor(9), LockIconPlace::Units);
    EXPECT_EQ(LockIconPlaceFor(10), LockIconPlace::Tens);
    EXPECT_EQ(LockIconPlaceFor(99), LockIconPlace::Tens);
    EXPECT_EQ(LockIconPlaceFor(100), LockIconPlace::Hundreds);
    EXPECT_EQ(WinsToUnlockText(3), "Win <color=#44FF00>3</color>        more to unlock");
}

}  // namespace
