/*
 * Decides what a page shows, converts the arrangement for saving, and works out list and lock
 * positions from plain numbers, without touching the screen.
 */
#include "modes/story/story_rules.h"

// The order of the tests matters: solved pages come before the locks, and missing wins hide the
// order lock. With 3 solved and enough wins, page 3 is solved, page 4 open and page 5 locked by
// order, since 5 - 2 >= 3.
PageView PageViewOf(int page, int pageCount, int completed, int winsReq, int totalWins) {
    if (page == 0) return PageView::OpeningText;
    if (page == pageCount - 1) return PageView::ClosingText;
    if (page <= completed) return PageView::Solved;
    if (winsReq - totalWins > 0) return PageView::LockedByWins;
    if (page - 2 >= completed && page != 1) return PageView::LockedByOrder;
    return PageView::Open;
}

std::vector<int> SavedArrangement(const std::vector<PlacedPiece>& pieces) {
    std::vector<int> saved;
    saved.reserve(pieces.size());
    for (const PlacedPiece& p : pieces) saved.push_back(p.inExtraSlot ? kExtraSlotPosition : p.slotPosition);
    return saved;
}

int CorrectLines(const std::vector<PlacedPiece>& pieces) {
    return int(std::ranges::count_if(pieces, IsCorrectlyPlaced));
}

// Of 20 pages, page 10 aligns to 9, while pages 16 to 19 share 15, so the list stops moving near
// its end.
int PageListAnchor(int pageCount, int page) {
    if (pageCount - page >= 4) return page > 2 ? page - 1 : 2;
    return pageCount - 5;
}

QString WinsToUnlockText(int missingWins) {
    // The blanks hold the place where the lock icon sits inside the line.
    return QStringLiteral("Win <color=#44FF00>%1</color>        more to unlock").arg(missingWins);
}

LockIconPlace LockIconPlaceFor(int missingWins) {
    if (missingWins < 10) return LockIconPlace::Units;
    if (missingWins < 100) return LockIconPlace::Tens;
    return LockIconPlace::Hundreds;
}
