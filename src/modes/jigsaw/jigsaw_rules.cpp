/*
 * Works out tile states, the current tile, strip slots and unlock texts from the values passed in,
 * keeping no state of its own. Records and puzzles are paired by index, and a puzzle is solved
 * once its PiecesSet holds kPieces entries. RepairRecords changes the records in place; StateOf
 * and CurrentTile only read them.
 */
#include "modes/jigsaw/jigsaw_rules.h"

#include <algorithm>

namespace jigsaw_rules {

namespace {
constexpr size_t kSolved = jigsaw_board::kPieces;
}

int OpenPuzzleCount(const Puzzles& puzzles) {
    return int(std::ranges::count_if(puzzles, [](const auto& p) { return p->unlockWinReq < 1; }));
}

void RepairRecords(Records& records, const Puzzles& puzzles) {
    // More pieces placed than unlocked empties the record; a negative unlockedPieces counts as 0.
    for (size_t i = 0; i < records.size() && i < puzzles.size(); ++i)
        if (records[i].PiecesSet.size() > size_t(std::max(0, puzzles[i]->unlockedPieces)))
            records[i].PiecesSet.clear();
    if (records.empty() || puzzles.empty()) return;
    const auto open =
        std::ranges::find_if(records, [](const auto& r) { return r.PiecesSet.size() < kSolved; });
    const size_t current = open == records.end() ? 0 : size_t(open - records.begin());
    if (current >= puzzles.size()) return;
    const std::vector<int> unlocked = puzzles[current]->UnlockedIndexes();
    auto& last = records.back().PiecesSet;
    // One piece outside the unlocked indexes is enough to empty the whole last record.
    const bool stray = std::ranges::any_of(
        last, [&](int piece) { return std::ranges::find(unlocked, piece) == unlocked.end(); });
    if (stray) last.clear();
}

TileState StateOf(size_t tile, const Records& records, const JigSawSO& puzzle) {
    if (tile >= records.size()) return TileState::Locked;
    if (tile > 0 && records[tile - 1].PiecesSet.size() < kSolved) return TileState::Locked;
    if (puzzle.unlockedPieces == 0) return TileState::Locked;
    const size_t placed = records[tile].PiecesSet.size();
    // Must come before the waiting test, since a solved puzzle can also have placed all its
    // unlocked pieces.
    if (placed > kSolved - 1) return TileState::Finished;
    if (placed >= size_t(puzzle.unlockedPieces)) return TileState::WaitingForWins;
    return TileState::InProgress;
}

size_t CurrentTile(const Records& records, size_t tileCount) {
    if (tileCount == 0) return 0;
    const auto open =
        std::ranges::find_if(records, [](const auto& r) { return r.PiecesSet.size() < kSolved; });
    // With every record solved this is the record count, the tile after them: 2 solved records and
    // 5 tiles give tile 2.
    const size_t first = size_t(open - records.begin());
    const size_t done =
        size_t(std::ranges::count_if(records, [](const auto& r) { return r.PiecesSet.size() == kSolved; }));
    if (done >= tileCount) return tileCount - 1;
    if (!records.empty()) return std::min(first, tileCount - 1);
    return 0;
}

QString LockedUnlockText(int wins) {
    const bool twoDigits = wins >= 10 && wins <= 99;
    return QStringLiteral("Win <color=#44FF00>%1").arg(wins) +
           (twoDigits ? QStringLiteral(" </color>        more to unlock")
                      : QStringLiteral(" </color>       more to unlock"));
}

QString TileUnlockText(int wins, int frequency) {
    return QStringLiteral("Win <color=#44FF00>%1</color>         more to unlock %2 pieces")
        .arg(wins)
        .arg(frequency);
}

QString GameUnlockText(int wins, int frequency) {
    return QStringLiteral("Win <color=#A4FF00>%1</color>          more to unlock %2 pieces")
        .arg(wins)
        .arg(frequency);
}

// Takes the packed slot only when it lies before the nearest one: nearest 5 and packed 3 of 8
// slots give 3, while nearest 2 stays 2. A packed value equal to slots is ignored.
int StripTargetSlot(int nearest, int packed, int slots) {
    return (packed < nearest && packed != slots) ? packed : nearest;
}

}  // namespace jigsaw_rules
