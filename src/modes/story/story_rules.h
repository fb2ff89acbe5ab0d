#pragma once
// The story book's rules that need no screen: what a page shows, the line puzzle's arrangement and check,
// the shuffle and the tutorial's swaps, and where the page list opens.
#include <QString>
#include <utility>
#include <vector>

#include "engine/data/random.h"

enum class PageView { OpeningText, ClosingText, Solved, LockedByWins, LockedByOrder, Open };

// Page p of a book of `pageCount` pages, with `completed` puzzles solved.
PageView PageViewOf(int page, int pageCount, int completed, int winsReq, int totalWins);

// The slot a piece sits in, by sibling position; the extra slot is never a right place.
struct PlacedPiece {
    int slotPosition = 0;
    bool inExtraSlot = false;
    int correctIndex = 0;
};
inline bool IsCorrectlyPlaced(const PlacedPiece& p) {
    return !p.inExtraSlot && p.slotPosition == p.correctIndex;
}
// The saved arrangement: each piece's slot position, 5 for the extra slot.
inline constexpr int kExtraSlotPosition = 5;
std::vector<int> SavedArrangement(const std::vector<PlacedPiece>& pieces);
int CorrectLines(const std::vector<PlacedPiece>& pieces);

// A shuffled copy in which, if eleven tries allow it, no element keeps its index.
template <class T>
std::vector<T> ShuffleList(const std::vector<T>& list, engine::Random& random) {
    std::vector<T> copy = list;
    const int n = int(copy.size());
    for (int round = 0; round < 11; ++round) {
        for (int i = 0; i < n; ++i) std::swap(copy[size_t(i)], copy[size_t(random.Range(i, n))]);
        bool anyInPlace = false;
        for (int i = 0; i < n; ++i) anyInPlace = anyInPlace || copy[size_t(i)] == list[size_t(i)];
        if (!anyInPlace) break;
    }
    return copy;
}

// Swaps each pair in order, skipping pairs that leave the list.
template <class T>
std::vector<T>& SwapElements(std::vector<T>& list, const std::vector<std::pair<int, int>>& swaps) {
    const int n = int(list.size());
    for (auto [a, b] : swaps)
        if (a >= 0 && a < n && b >= 0 && b < n) std::swap(list[size_t(a)], list[size_t(b)]);
    return list;
}

// The index of the page button that the page list aligns to when opened on page p.
int PageListAnchor(int pageCount, int page);

// The lock's text for the missing wins, and which of the three icon places suits the number's width.
QString WinsToUnlockText(int missingWins);
enum class LockIconPlace { Units, Tens, Hundreds };
LockIconPlace LockIconPlaceFor(int missingWins);
