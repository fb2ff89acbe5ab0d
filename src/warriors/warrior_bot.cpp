// The questions a bot asks of a warrior before it picks one to move, and of each way at a fork. They read
// the board and fill the warrior's own result lists; nothing else changes.
#include <algorithm>

#include "match/board/cell_handler.h"
#include "warriors/warrior_controller.h"
#include "warriors/warrior_rules.h"

using namespace warrior_rules;

namespace {

// A path counts as followed when the warrior's current cell sits at its current index on that
// path, so branches that do not run through where it stands are left out of the walk.
bool Followed(const WarriorController& w, const CellPath& path) {
    return SameCell(CellAt(path, w.warCurrentIndex), w.currentCell);
}

// One enemy without a running Shield is enough to answer yes. Warriors of the asker's own seat and
// occupants that are not warriors are passed over, and a null cell holds nobody to take.
bool Capturable(const WarriorController& asker, const CellHandler* cell) {
    if (!cell) return false;
    for (CellOccupant* o : cell->warriorsInCell) {
        const WarriorController* w = o->warrior();
        if (w && w->player != asker.player && !Contains(w->runningPowers, PowerType::Shield)) return true;
    }
    return false;
}

// Uses the same test as Capturable but goes through the whole cell, because CanCapture and
// CanBulldoze weigh a path by its number of victims. Change both tests together, or the yes-or-no
// answer and the count will disagree.
int CapturableCount(const WarriorController& asker, const CellHandler* cell) {
    int count = 0;
    if (!cell) return count;
    for (CellOccupant* o : cell->warriorsInCell) {
        const WarriorController* w = o->warrior();
        if (w && w->player != asker.player && !Contains(w->runningPowers, PowerType::Shield)) ++count;
    }
    return count;
}

// A move from a to b crosses the path's first castle strictly between them.
bool CrossesCastle(const CellPath& path, int a, int b) {
    // With the castle at index 10, a move from 8 to 12 crosses it, and so does 12 to 8 for a seat
    // going backwards. A move that starts or ends on 10 does not. A negative index means the path
    // has no castle.
    const int c = FirstIndexOfType(path, CellType::TOLVANE);
    return c >= 0 && ((a < c && c < b) || (b < c && c < a));
}

// Not clipped, so the result can lie outside the path: from index 3 with a dice value of 5, a
// backwards seat gets -2. WalkFollowed tests the range before it uses the number as an index.
int TargetIndex(const WarriorController& w) {
    return w.player->isBackwards ? w.warCurrentIndex - w.playerDiceValue
                                 : w.warCurrentIndex + w.playerDiceValue;
}

// The landing index on the present route, clipped to it.
int ClippedLanding(const WarriorController& w) {
    // From index 3 with a dice value of 5 a backwards seat gets 0 here; on a route of 20 cells,
    // index 17 with a 6 gives 19 instead of 23.
    if (w.player->isBackwards) return std::max(w.warCurrentIndex - w.playerDiceValue, 0);
    return std::min(w.warCurrentIndex + w.playerDiceValue, int(w.currentPath.size()) - 1);
}

bool OutOfPlay(const WarriorController& w) {
    return (w.state == WarriorState::None && !Dev().autoRelease) || w.state == WarriorState::TolvaneDone ||
           w.isImprisoned;
}

// The owner seat of a cell among the other seats, or none.
WarriorSeat* OwnerSeat(const WarriorController& w, const CellHandler* cell) {
    // A cell owned by the warrior's own seat gives null, just like a cell nobody owns, since only
    // the other seats are searched.
    const QString id = OwnerId(cell);
    for (WarriorSeat* s : WarriorMatch::instance->GetOtherPlayers(w.player->userId))
        if (s->userId == id) return s;
    return nullptr;
}

// Only LEFT gives 0; another direction or a null cell gives 1.
int DirectionValue(const CellHandler* cell) {
    return cell && cell->directionalCell == DirectionalCell::LEFT ? 0 : 1;
}

// The direction is added on each call but the seat only when another seat owns the cell. The two
// lists can therefore differ in length, and an index into one must not be used for the other.
void AddEntry(const WarriorController& w, const CellHandler* cell, std::vector<WarriorSeat*>& seats,
              std::vector<int>& dirs) {
    if (WarriorSeat* owner = OwnerSeat(w, cell)) seats.push_back(owner);
    dirs.push_back(DirectionValue(cell));
}

// A castle the bots may not pass: on Sprint any active seat's Fence shuts every castle; elsewhere the Fence
// of the seat that owns it, among the other seats (a warrior's own castle is never in its way).
bool FencedCastle(const WarriorController& w, const CellHandler* castle) {
    const WarriorMatch& m = *WarriorMatch::instance;
    if (m.layout == LayoutType::Sprint)
        return std::ranges::any_of(
            m.activePlayers, [](const WarriorSeat* s) { return s && s->IsPowerRunning(PowerType::Fence); });
    const WarriorSeat* owner = OwnerSeat(w, castle);
    return owner && owner->IsPowerRunning(PowerType::Fence);
}

// Walks the followed paths with the sticky fence flag. A path whose target `skip` refuses is passed over
// before its castle is looked at, so it never raises the flag; `visit` gets each remaining path and its
// target index and ends the walk by returning true. A target outside a path ends the walk.
template <class Visit>
void WalkFollowed(const WarriorController& w, const std::function<bool(const CellHandler*)>& skip,
                  const std::function<void()>& onFollowed, Visit visit) {
    // Once one path has crossed a fenced castle, later paths that cross a castle are dropped too,
    // whoever owns that castle. The order of the paths therefore matters.
    bool fenced = false;
    for (const CellPath& path : w.paths) {
        if (!Followed(w, path)) continue;
        // Called before the range, skip and fence tests, so a path that is dropped below still
        // counts as followed. CheckWarriorAwayNegativeObstacle depends on this for its total.
        if (onFollowed) onFollowed();
        const int t = TargetIndex(w);
        if (t < 0 || t >= int(path.size())) return;
        if (skip && skip(path[size_t(t)])) continue;
        // A path that crosses no castle still reaches `visit` while the flag is up.
        if (CrossesCastle(path, w.warCurrentIndex, t)) {
            if (FencedCastle(w, path[size_t(FirstIndexOfType(path, CellType::TOLVANE))])) fenced = true;
            if (fenced) continue;
        }
        if (visit(path, t)) return;
    }
}

}  // namespace

bool WarriorController::StandsOnFencedCastle() const {
    return Is(currentCell, CellType::TOLVANE) && FencedCastle(*this, currentCell);
}

bool WarriorController::CheckWarriorCanCapture() {
    if (state == WarriorState::TolvaneDone || isImprisoned || isFrozen) return false;
    if (state == WarriorState::None && !Dev().autoRelease) return false;
    if (StandsOnFencedCastle()) return false;
    bool found = false;
    auto safe = [](const CellHandler* c) {
        return Is(c, CellType::HOME_SAFE) || Is(c, SpecialCellType::IMPRISION) ||
               Is(c, SpecialCellType::SAFECELL);
    };
    WalkFollowed(*this, safe, {}, [&](const CellPath& path, int t) {
        // Returning the result ends the walk at the first path with a victim, so a later path
        // cannot overwrite a found capture.
        found = Capturable(*this, path[size_t(t)]);
        return found;
    });
    return found;
}

// A 1 or a 6 brings the warrior out. The Fence tested here is one running on this warrior itself,
// not on its seat as in FencedCastle.
bool WarriorController::CheckWarriorCanUnlock() const {
    return state == WarriorState::None &&
           (playerDiceValue == 1 || playerDiceValue == 6 || Dev().autoRelease) &&
           !Contains(runningPowers, PowerType::Fence);
}

// Reaching the last cell or passing it both count: on a route of 57 cells, index 50 with a 6 gives
// 56 and passes, while a 5 gives 55 and fails.
bool WarriorController::CheckWarriorCanGTH() const {
    return state == WarriorState::Tolvane && !player->isBackwards &&
           warCurrentIndex + playerDiceValue >= int(currentPath.size()) - 1;
}

bool WarriorController::CheckWarriorToPositiveObstacle() {
    const int landing = ClippedLanding(*this);
    // Cleared before the early return, so a warrior that cannot move leaves no results from an
    // earlier question behind.
    possiblePositiveCells.clear();
    if (OutOfPlay(*this) || StandsOnFencedCastle()) return false;
    WalkFollowed(*this, {}, {}, [&](const CellPath& path, int) {
        // The cell is read at the clipped landing, while WalkFollowed judges range and castles by
        // the unclipped target. The two agree whenever the dice value fits on currentPath.
        const CellHandler* cell = CellAt(path, landing);
        if (cell && IsGood(cell->specialCellType)) possiblePositiveCells.push_back(cell->specialCellType);
        return false;
    });
    return !possiblePositiveCells.empty();
}

bool WarriorController::CheckWarriorAwayNegativeObstacle() {
    const int landing = ClippedLanding(*this);
    possibleNegativeCells.clear();
    if (OutOfPlay(*this)) return true;
    if (StandsOnFencedCastle()) return false;
    int followed = 0, bad = 0;
    WalkFollowed(
        *this, {}, [&followed] { ++followed; },
        [&](const CellPath& path, int) {
            const CellHandler* cell = CellAt(path, landing);
            if (cell && IsBad(cell->specialCellType)) {
                ++bad;
                possibleNegativeCells.push_back(cell->specialCellType);
            }
            return false;
        });
    // True when each followed path lands on a negative cell: two followed and two bad gives true,
    // two followed and one bad gives false. A path dropped for a fence raises only the first
    // count. With no followed path, 0 equals 0 and the answer is true.
    return bad == followed;
}

bool WarriorController::CanCapture() {
    capturePlayers.clear();
    captureDirection.clear();
    for (const CellPath& path : paths) {
        const CellHandler* cell = CellAt(path, warCurrentIndex + playerDiceValue);
        if (!cell || Is(cell, SpecialCellType::SAFECELL) || Is(cell, SpecialCellType::IMPRISION)) continue;
        // One entry per victim, so a path with two enemies on its landing cell appears twice in
        // the lists and one with a single enemy once.
        for (int k = CapturableCount(*this, cell); k > 0; --k)
            AddEntry(*this, cell, capturePlayers, captureDirection);
    }
    return !capturePlayers.empty() || !captureDirection.empty();
}

bool WarriorController::CanBulldoze() {
    bulldozePlayers.clear();
    bulldozeDirection.clear();
    // Starting below zero lets a path with no victims enter the lists, so the answer is true as
    // soon as one path has a usable fifth cell.
    int best = -1;
    for (const CellPath& path : paths) {
        const CellHandler* c5 = CellAt(path, warCurrentIndex + 5);
        if (!c5 || c5->GetCellEffect() == CellEffect::Negative) continue;
        int count = 0;
        for (int k = 1; k <= 5; ++k) {
            const CellHandler* c = CellAt(path, warCurrentIndex + k);
            if (c && !Is(c, SpecialCellType::SAFECELL) && !Is(c, SpecialCellType::IMPRISION))
                count += CapturableCount(*this, c);
        }
        // Only the paths with the highest count stay, and ties are kept together. Counts of 1, 2
        // and 2 leave two directions: the second path clears the first one's entry and the third
        // joins it.
        if (count < best) continue;
        if (count > best) {
            bulldozePlayers.clear();
            bulldozeDirection.clear();
        }
        AddEntry(*this, c5, bulldozePlayers, bulldozeDirection);
        best = count;
    }
    return !bulldozePlayers.empty() || !bulldozeDirection.empty();
}

bool WarriorController::CanAvoidNegativeCell() {
    avoidNegativePlayers.clear();
    avoidNegativeDirection.clear();
    towardsNegativePlayers.clear();
    towardsNegativeDirection.clear();
    pathNegativeCells.clear();
    for (const CellPath& path : paths) {
        const CellHandler* cell = CellAt(path, warCurrentIndex + playerDiceValue);
        if (!cell) continue;
        const bool bad = IsBad(cell->specialCellType);
        if (bad) pathNegativeCells.push_back(cell->specialCellType);
        if (bad)
            AddEntry(*this, cell, towardsNegativePlayers, towardsNegativeDirection);
        else
            AddEntry(*this, cell, avoidNegativePlayers, avoidNegativeDirection);
    }
    // Each landing that exists and is not negative adds one avoid direction, so a full list means
    // there is nothing to avoid. At a fork of three paths with one negative landing the size is 2
    // against 3, and the answer is true. A single path offers no choice and gives false.
    return paths.size() > 1 && avoidNegativePlayers.size() != paths.size() &&
           avoidNegativeDirection.size() != paths.size();
}

bool WarriorController::CanGoToPositiveCell() {
    goToPositivePlayers.clear();
    goToPositiveDirection.clear();
    pathPositiveCells.clear();
    for (const CellPath& path : paths) {
        const CellHandler* cell = CellAt(path, warCurrentIndex + playerDiceValue);
        if (!cell || !IsGood(cell->specialCellType)) continue;
        pathPositiveCells.push_back(cell->specialCellType);
        AddEntry(*this, cell, goToPositivePlayers, goToPositiveDirection);
    }
    // The lists stay filled even when a single path makes the answer false.
    return (!goToPositivePlayers.empty() || !goToPositiveDirection.empty()) && paths.size() != 1;
}
