/*
 * Changes puzzle and progression data in place through pointers that the caller owns. The shuffle
 * draws whole random orders and throws them away until one has enough border pieces in its first
 * part. The other two tools fill in picture addresses and unlock numbers by position.
 */
#include "tools/authoring/jigsaw_authoring.h"

#include <algorithm>

#include "engine/core/content.h"

QString ListShuffle::Start(engine::Random& chance) {
    // The loop counter is a member, so after a refusal it still points at the refused puzzle; a
    // full pass sets it back to 0.
    for (CurrentSaw = 0; CurrentSaw < int(sawSOs.size()); ++CurrentSaw) {
        JigSawSO& puzzle = *sawSOs[size_t(CurrentSaw)];
        const auto onBorder = std::ranges::count_if(puzzle.JigSawDetails, [&](const auto& piece) {
            return std::ranges::find(borderIndex, piece.Index) != borderIndex.end();
        });
        // Without this test the loop below could run forever, since no order can pass when the
        // puzzle has too few border pieces.
        if (onBorder < kBorderNeeded || int(puzzle.JigSawDetails.size()) < kFirstHalf) {
            QString refused = QString(
                                  "cannot shuffle %1: only %2 of its pieces lie on the listed border "
                                  "cells, and the first %3 need %4")
                                  .arg(puzzle.Header)
                                  .arg(onBorder)
                                  .arg(kFirstHalf)
                                  .arg(kBorderNeeded);
            return refused;
        }
        // With 20 border pieces among 36, a random first 18 holds 10 on average and about 16
        // orders in 100 reach 12, so a few rounds usually do.
        do ShuffleList(puzzle, chance);
        while (!SetShuffleRatio(puzzle.JigSawDetails));
    }
    CurrentSaw = 0;
    return {};
}

void ListShuffle::ShuffleList(JigSawSO& puzzle, engine::Random& chance) const {
    const std::vector<JigSawSO::JigsawDetails> pool = puzzle.JigSawDetails;
    std::vector<JigSawSO::JigsawDetails> order;
    std::vector<bool> drawn(pool.size(), false);
    // The pieces in the order in which their positions are first drawn; 3000 draws leave one of 36
    // undrawn with a chance below one in 10^34.
    for (int i = 0; i < 3000 && order.size() < pool.size(); ++i) {
        const size_t p = chance.PickIndex(pool.size());
        // Draws 4, 4, 0 give piece 4 and then piece 0; the repeat is skipped.
        if (drawn[p]) continue;
        drawn[p] = true;
        order.push_back(pool[p]);
    }
    puzzle.JigSawDetails = std::move(order);
}

bool ListShuffle::SetShuffleRatio(const std::vector<JigSawSO::JigsawDetails>& pieces) {
    // Cleared on each check, so the lists describe only the latest order tried.
    firstindexes.clear();
    remaingindexes.clear();
    correctIndexes.clear();
    for (size_t i = 0; i < pieces.size(); ++i)
        (int(i) < kFirstHalf ? firstindexes : remaingindexes).push_back(pieces[i].Index);
    int count = 0;
    // A cell listed twice in `borderIndex` would count twice here, so its entries must be
    // distinct.
    for (int f : firstindexes)
        for (int b : borderIndex)
            if (b == f) {
                ++count;
                correctIndexes.push_back(f);
            }
    return count >= kBorderNeeded;
}

void CreateJigsawSo::Start() const {
    for (size_t k = 0; k < sawSOs.size() && k < folderNames.size(); ++k) {
        auto& pieces = sawSOs[k]->JigSawDetails;
        for (int i = 1; i <= JigSawSO::totalPieces() && size_t(i) <= pieces.size(); ++i) {
            const QString address = folderNames[k] + "/" + QString::number(i);
            // Picture numbers start at 1 and follow the position in the list, not the piece's
            // Index: folder/1 goes to element 0.
            pieces[size_t(i - 1)].jigsawSprite =
                engine::AssetFile(address.toStdString()).isEmpty() ? QString() : address;
        }
    }
}

void changejigsawprogression::Start() const {
    if (!progressData) return;
    auto& records = progressData->jigsaws;
    for (auto& record : records) record.PiecesUnlocked = 36;
    // The record at position 3 gets 3, whatever its PuzzleIndex says.
    for (size_t i = 0; i < records.size(); ++i) records[i].firstUnlock = int(i);
    for (auto& record : records) record.secondUnlock = 0;
    for (auto& record : records) record.thirdunlock = 0;
}
