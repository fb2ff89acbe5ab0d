// Routes, the cells of a move and the fork choice.
#include <algorithm>

#include "core/event_manager.h"
#include "engine/data/random.h"
#include "engine/time/delay.h"
#include "warriors/warrior_controller.h"
#include "warriors/warrior_rules.h"

using namespace warrior_rules;

// Gives -1 without a target or when its castle isn't on the route, so callers test the result
// before searching from it.
int WarriorController::CastleIndex(const CellPath& path, const WarriorSeat* target) const {
    return target ? IndexOf(path, target->tolvaneCell) : -1;
}

// Appends to path unless clearPath is set, which lets a route be built from several calls. Outside
// YLayout the seat's whole route is used, and start, target and baseEnd have no effect.
void WarriorController::GetPath(CellHandler* start, CellHandler* target, CellHandler* baseStart,
                                CellHandler* baseEnd, bool clearPath, CellPath& path) {
    if (clearPath) path.clear();
    if (baseStart) path.push_back(baseStart);
    if (match()->layout != LayoutType::YLayout) {
        const CellPath route = match()->RouteOf(*player);
        path.insert(path.end(), route.begin(), route.end());
        return;
    }
    const CellPath route = match()->TreeRoute(start, target);
    path.insert(path.end(), route.begin(), route.end());
    if (baseEnd) path.push_back(baseEnd);
}

void WarriorController::UpdateCurrentPath(CellHandler* start, CellHandler* target, CellHandler* baseStart,
                                          CellHandler* baseEnd, bool clearPath) {
    if (clearPath) currentPath = CellPath();
    GetPath(start, target, baseStart, baseEnd, false, currentPath);
}

// The route from the base over the target's castle home; on YLayout two tree routes through the centre.
static void BuildRoute(WarriorController& w, CellHandler* base, WarriorSeat* target, CellPath& into) {
    // The first call clears the route and the second must not, or the way out would be lost. On
    // YLayout the result runs base, own start, target's start, target's castle, target's start
    // again, own end.
    w.GetPath(w.player->startCell, target->startCell, base, target->tolvaneCell, true, into);
    if (WarriorMatch::instance->layout == LayoutType::YLayout)
        w.GetPath(target->startCell, w.player->endCell, nullptr, nullptr, false, into);
}

void WarriorController::GetAllPossiblePaths(CellHandler* cell) {
    WarriorMatch* m = match();
    const bool fourWays = m->layout == LayoutType::Collision2P ||
                          (m->layout == LayoutType::Sprint && m->levelMode != LevelMode::TwoPlayer);
    if (fourWays) {
        CellPath* slots[4] = {&path1, &path2, &path3, &path4};
        const std::vector<CellPath> routes = m->AllPossiblePaths(*player);
        for (size_t k = 0; k < 4; ++k) {
            // The slots are appended to, not cleared, so they need to be empty on entry. Four
            // entries go into paths even when fewer routes exist; a slot without a route then
            // holds just the base cell.
            slots[k]->push_back(cell);
            if (k < routes.size()) slots[k]->insert(slots[k]->end(), routes[k].begin(), routes[k].end());
            paths.push_back(*slots[k]);
        }
        return;
    }
    const std::vector<WarriorSeat*> others = m->GetOtherPlayers(player->userId);
    // RouteOf depends on the moving seat alone, so one path covers every opponent here. YLayout
    // below needs a route for each of up to two opponents.
    if (m->layout != LayoutType::YLayout) {
        if (!others.empty()) BuildRoute(*this, cell, others.front(), path1);
        paths.push_back(path1);
        return;
    }
    CellPath* slots[2] = {&path1, &path2};
    for (size_t i = 0; i < others.size() && i < 2; ++i) {
        BuildRoute(*this, cell, others[i], *slots[i]);
        paths.push_back(*slots[i]);
    }
}

// The index of a cell on the route; a returning warrior searches from the raided castle on, because a
// YLayout route passes the target's START cell twice.
static int RouteIndex(const CellPath& route, int castle, const CellHandler* cell, bool returning) {
    // If the target's start is at 20 and 22 with the castle at 21, an outbound warrior there is at
    // 20 and a returning one at 22. A cell not found after the castle is searched for from the
    // beginning.
    if (returning && castle >= 0) {
        const int after = IndexOf(route, cell, castle);
        if (after >= 0) return after;
    }
    return IndexOf(route, cell);
}

CellPath WarriorController::GetForwardPath(const CellPath& _currentPath, const WarriorSeat* _targetPlayer,
                                           const CellHandler* _currentCell, int _diceValue) {
    const int castle = CastleIndex(_currentPath, _targetPlayer);
    const int i = RouteIndex(_currentPath, castle, _currentCell, state == WarriorState::Tolvane);
    int n = _diceValue;
    // The warrior's own cell isn't part of the result: from index 10 a roll of 4 gives 11 to 14. A
    // cell off the route or a roll of zero or less gives none.
    if (i < 0 || n <= 0) return {};
    if (int(currentPath.size()) < i + 1 + n) {
        // A roll past the end is normally no move at all. Under anyNumberForGTH it is shortened to
        // the cells left: from index 57 of 60, a 6 becomes 2.
        if (!Dev().anyNumberForGTH) return {};
        n = int(_currentPath.size()) - (i + 1);
    }
    return Slice(_currentPath, i + 1, i + 1 + n);
}

CellPath WarriorController::GetBackwardPath(const CellPath& _currentPath, const WarriorSeat* _targetPlayer,
                                            const CellHandler* _currentCell, int _diceValue) {
    const int castle = CastleIndex(_currentPath, _targetPlayer);
    const bool returning = state == WarriorState::Tolvane;
    const int i = RouteIndex(_currentPath, castle, _currentCell, returning);
    if (i < 0) return {};
    const int j = i - _diceValue;
    CellPath cells;
    // A returning warrior can't be pushed back beyond the raided castle. With the castle at 21 and
    // the warrior at 24, a roll of 6 yields 23, 22, 21 and stops there.
    if (returning && std::max(j, 0) < castle)
        cells = Slice(_currentPath, castle, i);
    else
        cells = Slice(_currentPath, std::max(j, 0), i);
    // Slice runs in route order, but the hops need the nearest cell first and the landing last.
    // From index 3 a roll of 5 is held at 0 and gives 2, 1, 0.
    std::ranges::reverse(cells);
    // Reaching the base puts the warrior back to None, so it needs a new release. This changes the
    // warrior while merely listing cells, so call it only for a move that will be made.
    if (std::ranges::any_of(cells, [](const CellHandler* c) { return Is(c, CellType::BASE); })) {
        isReversed = false;
        SetWarriorToDefaultState(WarriorState::None, 0);
    }
    return cells;
}

int WarriorController::GetCellIndexOfPath(const CellPath& _currentPath, const WarriorSeat* _targetPlayer,
                                          const CellHandler* _currentCell) {
    // During a rewind or reload the stored index stands and nothing is searched. Otherwise this
    // refreshes warCurrentIndex, which Land leaves at the start of the move, and sets it to -1 for
    // a cell off the route.
    if (match()->isRewind || match()->isReload) return warCurrentIndex;
    const int castle = CastleIndex(_currentPath, _targetPlayer);
    warCurrentIndex = RouteIndex(_currentPath, castle, _currentCell, state == WarriorState::Tolvane);
    return warCurrentIndex;
}

bool WarriorController::CheckPathContains(const CellPath& path, CellType celltype) const {
    if (Is(currentCell, celltype)) return false;
    return std::ranges::any_of(path, [celltype](const CellHandler* c) { return Is(c, celltype); });
}

void WarriorController::UpdateTargetPlayer(WarriorSeat* newtargetPlayer) {
    // Any other layout or mode, and a null seat, leave the target untouched.
    if (match()->layout == LayoutType::Circuit && match()->levelMode == LevelMode::ThreePlayer &&
        newtargetPlayer)
        targetPlayer = newtargetPlayer;
}

// Waits for the player's choice: the question mark, then the board's prompt. With a dice card shown the
// prompt waits a little longer for its banner.
static void AskForDirection(WarriorController& w, bool cardShown) {
    w.PlayOnVoice(w.VoiceClip("question"));
    EventManager::PlayerReminderTimerStartEventCaller(PromptType::SelectDirection);
    // The question mark shows at 0 and the prompt at 1, or at 1 and 2 with a card.
    const float questionAt = cardShown ? 1 : 0, promptAt = cardShown ? 2 : 1;
    engine::Delay(questionAt,
                  [&w] {
                      if (w.questionVfxEffect) w.questionVfxEffect.SetActive(true);
                  },
                  {.owner = w.watch()});
    engine::Delay(promptAt,
                  [&w] {
                      WarriorMatch::instance->DirectionInit(*w.player, [&w](WarriorSeat* seat, int dir) {
                          // Hidden first, because OnDirectionSelected may start the move straight
                          // away.
                          if (w.questionVfxEffect) w.questionVfxEffect.SetActive(false);
                          w.OnDirectionSelected(seat, dir);
                      });
                  },
                  {.owner = w.watch()});
}

// A random entry of two parallel lists: the seat (the first other seat when there is none) and direction.
static std::pair<WarriorSeat*, int> RandomEntry(const WarriorController& w,
                                                const std::vector<WarriorSeat*>& seats,
                                                const std::vector<int>& dirs) {
    const size_t count = !seats.empty() ? seats.size() : dirs.size();
    // One draw serves both lists, so a seat keeps its own direction. When the direction list is
    // too short, direction 1 is used.
    const size_t k = count ? size_t(engine::rules().Range(0, int(count))) : 0;
    const std::vector<WarriorSeat*> others = WarriorMatch::instance->GetOtherPlayers(w.player->userId);
    WarriorSeat* seat = k < seats.size() ? seats[k] : (others.empty() ? nullptr : others.front());
    return {seat, k < dirs.size() ? dirs[k] : 1};
}

// The preferred special cell's position in the list: the first kind of `order` found, a random one of its
// entries when several.
static int Preferred(const std::vector<SpecialCellType>& cells,
                     std::initializer_list<SpecialCellType> order) {
    for (SpecialCellType kind : order) {
        std::vector<int> at;
        for (int i = 0; i < int(cells.size()); ++i)
            if (cells[size_t(i)] == kind) at.push_back(i);
        // For CAUGHT, SPIKE, SPIKE with SPIKE first in order, the result is position 1 or 2. A
        // single match takes no random number. Position 0 is also the answer when no kind is
        // found.
        if (at.size() == 1) return at.front();
        if (!at.empty()) return at[size_t(engine::rules().Range(0, int(at.size())))];
    }
    return 0;
}

// Entry f of both lists in the hard phases; otherwise each drawn apart.
static std::pair<WarriorSeat*, int> PhaseEntry(const WarriorController& w,
                                               const std::vector<WarriorSeat*>& seats,
                                               const std::vector<int>& dirs, int f) {
    const WarriorMatch& m = *WarriorMatch::instance;
    const std::vector<WarriorSeat*> others = m.GetOtherPlayers(w.player->userId);
    WarriorSeat* first = others.empty() ? nullptr : others.front();
    const bool strict = (m.gamePhase == 1 && !m.isFavourable) || m.gamePhase == 2;
    auto draw = [](size_t n) { return size_t(engine::rules().Range(0, int(n))); };
    // In the strict phases f indexes both lists, so they must run parallel to the cell list that
    // Preferred searched. Outside them, seat and direction are separate draws and may come from
    // different entries. An index past a list falls back to the first other seat or direction 1.
    const size_t si = strict ? size_t(f) : (seats.empty() ? 0 : draw(seats.size()));
    const size_t di = strict ? size_t(f) : (dirs.empty() ? 0 : draw(dirs.size()));
    return {si < seats.size() ? seats[si] : first, di < dirs.size() ? dirs[di] : 1};
}

// The way with the fewest warriors before its first castle or END cell; ties by a coin flip.
static std::pair<WarriorSeat*, int> LeastCrowded(WarriorController& w) {
    const int i = w.warCurrentIndex;
    int best = 1000;
    const CellPath* winner = nullptr;
    for (const CellPath& route : w.paths) {
        int count = 0;
        for (int k = i + 1; k < int(route.size()); ++k) {
            const CellHandler* c = route[size_t(k)];
            if (Is(c, CellType::TOLVANE) || Is(c, CellType::END)) break;
            count += int(c->warriorsInCell.size());
        }
        // Each tie gives the later way an even chance against the current winner. Among three
        // equally crowded ways the third wins half the time and the first two a quarter each.
        if (count < best || (count == best && winner && engine::rules().Chance(0.5f))) {
            best = count;
            winner = &route;
        }
    }
    const std::vector<WarriorSeat*> others = WarriorMatch::instance->GetOtherPlayers(w.player->userId);
    WarriorSeat* seat = others.empty() ? nullptr : others.front();
    if (!winner) return {seat, 1};
    const CellHandler* landing =
        (*winner)[size_t(std::clamp(i + w.playerDiceValue, 0, int(winner->size()) - 1))];
    // The landing cell's owner becomes the target only if that is another seat; otherwise the
    // first other seat stays.
    if (WarriorSeat* owner = WarriorMatch::instance->SeatNamed(OwnerId(landing)); owner && owner != w.player)
        seat = owner;
    return {seat, landing->directionalCell == DirectionalCell::LEFT ? 0 : 1};
}

// The tests run in order of preference: bulldoze, capture, avoiding a negative cell, reaching a
// positive one, then the emptiest way. The first that succeeds decides, so moving one changes how
// bots play.
static std::pair<WarriorSeat*, int> BotDirection(WarriorController& w, bool isBulldoze) {
    if (isBulldoze && w.CanBulldoze()) return RandomEntry(w, w.bulldozePlayers, w.bulldozeDirection);
    if (w.CanCapture()) return RandomEntry(w, w.capturePlayers, w.captureDirection);
    if (w.CanAvoidNegativeCell()) {
        // Ways that avoid the negative cells win outright. Only when there are none is a way
        // towards one taken, looking for SPIKE before IMPRISION and CAUGHT.
        if (!w.avoidNegativePlayers.empty() || !w.avoidNegativeDirection.empty())
            return RandomEntry(w, w.avoidNegativePlayers, w.avoidNegativeDirection);
        const int f = Preferred(w.pathNegativeCells, {SpecialCellType::SPIKE, SpecialCellType::IMPRISION,
                                                      SpecialCellType::CAUGHT});
        return PhaseEntry(w, w.towardsNegativePlayers, w.towardsNegativeDirection, f);
    }
    if (w.CanGoToPositiveCell()) {
        const int f = Preferred(w.pathPositiveCells, {SpecialCellType::POWERUP, SpecialCellType::SAFECELL,
                                                      SpecialCellType::SPRING});
        return PhaseEntry(w, w.goToPositivePlayers, w.goToPositiveDirection, f);
    }
    return LeastCrowded(w);
}

// True means the choice was made or asked for, and the caller must give up its own move. For a bot
// or a forced choice, OnDirectionSelected runs inside this call and may already have started the
// move. False means the caller goes on without a choice.
bool WarriorController::ShowDirection(bool isBulldoze) {
    WarriorMatch* m = match();
    if ((state != WarriorState::Active && state != WarriorState::Tolvane) || !m->isDirectionRequired())
        return false;
    const bool human = !player->isBot || m->isBotDisabled(*player);
    if (!human) {
        auto [seat, dir] = BotDirection(*this, isBulldoze);
        OnDirectionSelected(seat, dir);
        return true;
    }
    std::vector<WarriorSeat*> playing;
    for (WarriorSeat* seat : m->activePlayers)
        if (seat && !seat->isCompletedTolvane) playing.push_back(seat);
    if (playing.size() > 2) {
        if (player->doublerActive && m->layout == LayoutType::YLayout &&
            m->levelMode == LevelMode::ThreePlayer) {
            const CellPath ahead = Slice(currentPath, warCurrentIndex, warCurrentIndex + playerDiceValue);
            const bool fenceAhead =
                std::ranges::any_of(m->GetOtherPlayers(player->userId),
                                    [](WarriorSeat* s) { return s->IsPowerRunning(PowerType::Fence); });
            const bool castleAhead =
                std::ranges::any_of(ahead, [](const CellHandler* c) { return Is(c, CellType::TOLVANE); });
            if (fenceAhead && castleAhead) {
                // The first opponent without a running Fence is taken with no prompt. If all of
                // them have one, the loop finds nobody and the player is asked after all.
                for (WarriorSeat* s : m->GetOtherPlayers(player->userId))
                    if (!s->IsPowerRunning(PowerType::Fence)) {
                        OnDirectionSelected(s, -1);
                        return true;
                    }
            }
            AskForDirection(*this, true);
            return true;
        }
        AskForDirection(*this, false);
        return true;
    }
    // With at most two seats still playing there is normally one opponent left, so it is chosen
    // without a prompt. The current target stays if no other seat is found.
    if (m->layout != LayoutType::Collision2P && m->battlefield != Battlefield::Devurod) {
        WarriorSeat* other = nullptr;
        for (WarriorSeat* seat : playing)
            if (seat != player) other = seat;
        OnDirectionSelected(other ? other : targetPlayer, -1);
        return true;
    }
    const bool card =
        player->doublerActive || player->triplerActive || player->plusThreeActive || player->plusSixActive;
    AskForDirection(*this, card);
    return true;
}

void WarriorController::OnDirectionSelected(WarriorSeat* newTarget, int direction) {
    player->PauseTimer();
    for (WarriorController* w : player->warriorControllers)
        if (w && w->RestrictedVfxEffect && w->RestrictedVfxEffect.activeSelf())
            w->PlayRestrictedVFX(false, false);
    WarriorMatch* m = match();
    if (m->layout == LayoutType::Sprint || m->layout == LayoutType::Collision2P) {
        dirSelected = direction;
        player->directionSelected = direction;
        const CellPath way = m->PathFromCenterToTolvane(direction, *player);
        // The route has the base at index 0 and way doesn't, hence k - 1: route cell 9 takes way
        // cell 8. Cells whose directionalCell is NA are common to both ways and stay. Starting at
        // 1 protects the base, also when from is -1.
        auto rewrite = [&](int from, int to) {
            for (int k = std::max(from, 1); k < to && k < int(currentPath.size()); ++k)
                if (currentPath[size_t(k)]->directionalCell != DirectionalCell::NA && k - 1 < int(way.size()))
                    currentPath[size_t(k)] = way[size_t(k - 1)];
        };
        // All four bounds are read before either rewrite replaces cells. The outbound stretch runs
        // from the first CENTER to the first TOLVANECENTER, the return from the last TOLVANECENTER
        // to the last CENTER.
        const int firstCenter = FirstIndexOfType(currentPath, CellType::CENTER);
        const int firstHomeFork = FirstIndexOfType(currentPath, CellType::TOLVANECENTER);
        const int lastHomeFork = LastIndexOfType(currentPath, CellType::TOLVANECENTER);
        const int lastCenter = LastIndexOfType(currentPath, CellType::CENTER);
        if (isBothDirection || !isReturnDirection) rewrite(firstCenter, firstHomeFork);
        if (isBothDirection || isReturnDirection) rewrite(lastHomeFork, lastCenter);
    } else if (newTarget) {
        targetPlayer = newTarget;
        // Read before BuildRoute, which clears currentPath; an empty route falls back to
        // warriorBaseCell.
        CellHandler* base = currentPath.empty() ? warriorBaseCell : currentPath.front();
        BuildRoute(*this, base, newTarget, currentPath);
    }
    if (newTarget) newTarget->KillDirectionArrowTween();
    // A bulldoze plays its card on the warrior in place of restarting the move here.
    if (player->isBulldoze && !player->isBulldozeSpring) {
        m->PlayCardOnWarrior(PowerType::Bulldoze, *this, true, true);
        return;
    }
    // skipDirection keeps the same fork from asking again. The choice itself doesn't say whether
    // the move was a spring bounce, so that comes from _isSpring, stored by the first pass.
    MoveWarrior(true, false, _isSpring);
}
