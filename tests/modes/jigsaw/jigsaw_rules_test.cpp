// The rules of the jigsaw list and strip: the record repair, the tile states, the texts and the slot a
// released piece goes to.
#include <gtest/gtest.h>

#include "modes/jigsaw/jigsaw_rules.h"

namespace {

using jigsaw_rules::TileState;

std::shared_ptr<JigSawSO> Puzzle(int unlocked, int winReq = 0) {
    auto puzzle = std::make_shared<JigSawSO>();
    puzzle->unlockedPieces = unlocked;
    puzzle->unlockWinReq = winReq;
    for (int i = 0; i < jigsaw_board::kPieces; ++i) puzzle->JigSawDetails.push_back({i, {}});
    return puzzle;
}

std::vector<int> Cells(int from, int to) {
    std::vector<int> cells;
    for (int i = from; i < to; ++i) cells.push_back(i);
    return cells;
}

TEST(JigsawRules, RepairEmptiesRecordsBeyondWhatIsUnlocked) {
    jigsaw_rules::Records records(2);
    records[0].PiecesSet = Cells(0, 30);
    records[1].PiecesSet = Cells(0, 5);
    jigsaw_rules::RepairRecords(records, {Puzzle(24), Puzzle(12)});
    EXPECT_TRUE(records[0].PiecesSet.empty()) << "30 placed of 24 unlocked";
    // The last record holds pieces outside the current (first) puzzle's unlocked ones? No: 0..4 are in it.
    EXPECT_EQ(records[1].PiecesSet.size(), 5u);

    records[0].PiecesSet = Cells(0, 36);
    records[1].PiecesSet = {30};  // not among the second puzzle's first 12
    jigsaw_rules::RepairRecords(records, {Puzzle(36), Puzzle(12)});
    EXPECT_EQ(records[0].PiecesSet.size(), 36u);
    EXPECT_TRUE(records[1].PiecesSet.empty());
}

TEST(JigsawRules, TileStates) {
    jigsaw_rules::Records records(2);
    records[0].PiecesSet = Cells(0, 24);
    EXPECT_EQ(jigsaw_rules::StateOf(0, records, *Puzzle(24)), TileState::WaitingForWins);
    EXPECT_EQ(jigsaw_rules::StateOf(0, records, *Puzzle(36)), TileState::InProgress);
    EXPECT_EQ(jigsaw_rules::StateOf(1, records, *Puzzle(12)), TileState::Locked) << "previous unfinished";
    EXPECT_EQ(jigsaw_rules::StateOf(2, records, *Puzzle(12)), TileState::Locked) << "no record";
    records[0].PiecesSet = Cells(0, 36);
    EXPECT_EQ(jigsaw_rules::StateOf(0, records, *Puzzle(36)), TileState::Finished);
    EXPECT_EQ(jigsaw_rules::StateOf(1, records, *Puzzle(12)), TileState::InProgress);
    EXPECT_EQ(jigsaw_rules::StateOf(1, records, *Puzzle(0, 5)), TileState::Locked) << "nothing unlocked";
    EXPECT_EQ(jigsaw_rules::CurrentTile(records, 3), 1u);
    records[1].PiecesSet = Cells(0, 36);
    EXPECT_EQ(jigsaw_rules::CurrentTile(records, 2), 1u) << "all finished: the last tile";
    EXPECT_EQ(jigsaw_rules::CurrentTile({}, 3), 0u);
}

TEST(JigsawRules, Texts) {
    EXPECT_EQ(jigsaw_rules::LockedUnlockText(7), "Win <color=#44FF00>7 </color>       more to unlock");
    EXPECT_EQ(jigsaw_rules::LockedUnlockText(42), "Win <color=#44FF00>42 </color>        more to unlock");
    EXPECT_EQ(jigsaw_rules::LockedUnlockText(120), "Win <color=#44FF00>120 </color>       more to unlock");
    EXPECT_EQ(jigsaw_rules::TileUnlockText(3, 12),
              "Win <color=#44FF00>3</color>         more to unlock 12 pieces");
    EXPECT_EQ(jigsaw_rules::GameUnlockText(3, 12),
              "Win <color=#A4FF00>3</color>          more to unlock 12 pieces");
}

TEST(JigsawRules, ReleasedPiecesPackTheStrip) {
    struct Case {
        int nearest, packed, slots, target;
    };
    const Case cases[] = {
        {4, 3, 6, 3},    // beyond the packed pieces: the first free slot
        {1, 3, 6, 1},    // among them: that slot, the others move right
        {-1, 3, 6, -1},  // over no slot: nowhere
        {5, 6, 6, 5},    // a full row
    };
    for (const Case& c : cases)
        EXPECT_EQ(jigsaw_rules::StripTargetSlot(c.nearest, c.packed, c.slots), c.target) << c.nearest;
}

}  // namespace
