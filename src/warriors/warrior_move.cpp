// Moving a warrior: the release, the cells of a move, the hop list and the landing.
#include <algorithm>

#include "core/event_manager.h"
#include "engine/time/delay.h"
#include "match/board/cell_handler.h"
#include "match/board/home_run.h"
#include "warriors/warrior_controller.h"
#include "warriors/warrior_rules.h"

using namespace warrior_rules;

// The roll is kept in playerDiceValue, because the overload called next takes no number and reads
// it from there. The first argument passed on must be a bool: an int would select this overload
// again and recurse.
void WarriorController::MoveWarrior(int overrideDiceValue, bool isRevive, bool isSpring) {
    playerDiceValue = overrideDiceValue;
    MoveWarrior(isRevive, false, isSpring);
}

bool WarriorController::ReleasedBy(int n) const {
    return state == WarriorState::None && (n == 1 || n == 6 || Dev().autoRelease);
}

// A release moves one cell onto the route (the full roll under autoRelease) and earns an extra roll.
CellPath WarriorController::ReleasePath(int n) {
    // ShowDirection refuses a warrior that is neither Active nor Tolvane, so the state has to
    // change before the fork test. It also makes ReleasedBy false from here on, and a repeated
    // call doesn't release twice.
    state = WarriorState::Active;
    const bool autoRelease = Dev().autoRelease;
    if (!autoRelease) {
        player->canReDice = true;
        if (player->twiceActive) player->twoMovesPowerEnable = true;
        if (n == 1 && player->thriceActive && player->threeMovesPowerEnable) {
            player->prevValue -= 1;
            player->thriceCount -= 1;
        }
    }
    if (!warriorReleasedOnlyOnce) warriorReleased = warriorReleasedOnlyOnce = true;
    if (!autoRelease) {
        // GetPath puts the base at index 0, so index 1 is the first cell after it and the landing
        // of a release. The warrior looks two cells further, at index 3, whether the roll was a 1
        // or a 6.
        nextCellToView = CellAt(currentPath, 3);
        CellHandler* first = CellAt(currentPath, 1);
        return first ? CellPath{first} : CellPath{};
    }
    if (CellHandler* next = CellAt(currentPath, warCurrentIndex + n + 1)) nextCellToView = next;
    return GetForwardPath(currentPath, targetPlayer, currentCell, n);
}

// A bonus level hops straight to the landing cell, stopping once on a castle in between.
CellPath WarriorController::BonusPath(int n) {
    const CellPath steps = GetForwardPath(currentPath, targetPlayer, currentCell, n);
    auto castle = std::ranges::find_if(steps, [](const CellHandler* c) { return Is(c, CellType::TOLVANE); });
    const int last = int(currentPath.size()) - 1;
    if (castle == steps.end()) {
        // With no castle in the steps, the landing is clamped to the route's last cell. From index
        // 10 with a roll of 4 on a route of 13 cells, GetForwardPath gives nothing, but the
        // warrior still lands on 12.
        CellHandler* landing = CellAt(currentPath, std::min(warCurrentIndex + n, last));
        return landing ? CellPath{landing} : CellPath{};
    }
    CellHandler* landing = CellAt(currentPath, warCurrentIndex + n);
    // A castle that is the final step needs no second hop. The castle also serves as the landing
    // when the index lies past the route's end.
    if (castle + 1 == steps.end() || !landing) return landing ? CellPath{landing} : CellPath{*castle};
    return {*castle, landing};
}

// The fork tests of a forward move; true when the move waits for a direction.
bool WarriorController::WaitsForDirection(const CellPath& steps) {
    // An empty list has no back(), which the tests below read.
    if (steps.empty()) return false;
    auto has = [&](CellType t) {
        return std::ranges::any_of(steps, [t](const CellHandler* c) { return Is(c, t); });
    };
    // Passing means the steps hold the type but don't end on it. A warrior that lands exactly on a
    // fork isn't asked now; its next move starts there, and the currentCell tests below catch it.
    auto passes = [&](CellType t) { return has(t) && !Is(steps.back(), t); };
    const int i = warCurrentIndex;
    // A centre already behind the warrior no longer counts as the outbound fork: with the first
    // CENTER at index 8, a warrior at 5 or 8 passes this test and one at 12 doesn't.
    const bool centerAhead = FirstIndexOfType(currentPath, CellType::CENTER) >= i;
    const bool outbound = (Is(currentCell, CellType::CENTER) || passes(CellType::CENTER)) && centerAhead;
    const bool homeward = (has(CellType::TOLVANECENTER) || Is(currentCell, CellType::TOLVANECENTER)) &&
                          !Is(steps.back(), CellType::TOLVANECENTER);
    if (outbound && homeward) {
        if (ShowDirection(false)) {
            isReturnDirection = isBothDirection = true;
            return true;
        }
    }
    if (outbound && ShowDirection(false)) return true;
    if (homeward) {
        // A warrior that isn't returning yet meets the homeward fork only if this very move
        // crosses a castle first. A castle at step 2 and a fork at step 4 ask for a direction; a
        // fork with no castle before it doesn't.
        int castleAt = -1, lastFork = -1;
        for (int k = 0; k < int(steps.size()); ++k) {
            if (castleAt < 0 && Is(steps[size_t(k)], CellType::TOLVANE)) castleAt = k;
            if (Is(steps[size_t(k)], CellType::TOLVANECENTER)) lastFork = k;
        }
        if (state == WarriorState::Tolvane || (castleAt >= 0 && castleAt < lastFork)) {
            // Set before the call, because for a bot ShowDirection runs OnDirectionSelected at
            // once, and that reads the flag to decide which stretch of the route to rewrite.
            isReturnDirection = true;
            if (ShowDirection(false)) return true;
        }
    }
    return false;
}

// Picks the cells first, then may stop at a fork without moving. Once a direction is chosen,
// OnDirectionSelected calls this again with skipDirection set, and the whole selection runs a
// second time on the changed route.
void WarriorController::MoveWarrior(bool skipDirection, bool isRevive, bool isSpring) {
    WarriorMatch* m = match();
    _isSpring = isSpring;
    m->runningPrompt = PromptType::Moving;
    EventManager::PlayerReminderTimerStopEventCaller();
    reviveActive = isRevive;
    if (!player->isBot) {
        ResetCam();
        ClearSeatSelection();
    }
    if (!isLastCellIndiactorActive) ActivateWarriorLastCellIndicator(false, false, nullptr);
    const int n = playerDiceValue;
    CellPath path;
    bool forkTest = !skipDirection;
    if (ReleasedBy(n)) {
        path = ReleasePath(n);
    } else {
        const bool backwards = player->isBackwards && !player->isBulldoze && !isSpring &&
                               player->playerCurrentPowerClicked != PowerType::Revive;
        if (backwards) {
            path = GetBackwardPath(currentPath, targetPlayer, currentCell, n);
            forkTest = false;
        } else {
            path = GetForwardPath(currentPath, targetPlayer, currentCell, n);
            // GetForwardPath gives no cells for a roll past the route's end. Only a spring gets a
            // shortened path in its place.
            if (path.empty() && isSpring) path = SpringBounceClipped(n);
        }
        const bool lookBack = player->isBackwards && player->playerCurrentPowerClicked == PowerType::NA;
        // From index 10 with a roll of 4, a backward move lands on 6 and looks at 7, so the
        // warrior still faces along the route. A forward move lands on 14 and looks at 15. A
        // backward roll that would pass index 0 takes the forward case.
        if (lookBack && warCurrentIndex - n >= 0) {
            if (CellHandler* c = CellAt(currentPath, warCurrentIndex - n + 1)) nextCellToView = c;
        } else if (CellHandler* c = CellAt(currentPath, warCurrentIndex + n + 1)) {
            nextCellToView = c;
        }
    }
    // Only the cells are replaced here: state changes already made by ReleasePath or
    // GetBackwardPath stay in force.
    if (m->isBonusLevel) path = BonusPath(n);
    // The test takes the full run of forward cells, not path, since a release or bonus path holds
    // just one or two cells and would hide a fork lying between them.
    if (forkTest && WaitsForDirection(GetForwardPath(currentPath, targetPlayer, currentCell, n))) return;
    for (WarriorController* other : player->warriorControllers)
        if (other && other != this && other->IsRestricted)
            engine::Delay(2, [other] { other->PlayRestrictedVFX(false, false); }, {.owner = other->watch()});
    // Must come before path.back() is read below.
    if (path.empty()) return EmptyMove();
    // Called before any hop despite its name: its callback delivers the victims and the capture
    // flag that the hops need. The lambda holds its own copy of the path, so it doesn't depend on
    // this local one.
    OnWarriorMoveComplete(path.back(), [this, path, n, isRevive, isSpring](
                                           const std::vector<WarriorController*>& victims, bool canCapture) {
        StartHopSequence(path, n, isRevive, isSpring, victims, canCapture);
    });
}

// A spring bounce that would run past the route's end stops on its last cell; on the last cell it has
// none and ends where it stands.
CellPath WarriorController::SpringBounceClipped(int n) {
    const int castle = CastleIndex(currentPath, targetPlayer);
    int i = IndexOf(currentPath, currentCell, state == WarriorState::Tolvane ? std::max(castle, 0) : 0);
    if (i < 0) i = IndexOf(currentPath, currentCell);
    // On a route of 60 cells, a bounce of 6 from index 57 would need cells 58 to 63; the end is
    // cut to 60, leaving 58 and 59. From index 59 the slice is empty and EmptyMove follows.
    return i < 0 ? CellPath() : Slice(currentPath, i + 1, std::min(i + 1 + n, int(currentPath.size())));
}

// A move with no cells (a bounce past the route's end) completes at once, as a landing where it stands.
void WarriorController::EmptyMove() {
    _isSpring = false;
    const bool home = SameCell(currentCell, player->endCell);
    if (isSprung) {
        // Cleared before the turn test, so the flag doesn't leak into the next landing. A bounce
        // outside the warrior's own turn then ends without completing a move.
        isSprung = false;
        if (!isOwnTurn()) return;
    }
    CheckTolvaneComplete(home);
}

// The cells that get a hop, with their jump power: a cell that holds a warrior or an obstacle is jumped
// over, and each cell jumped over adds 0.4 to the next hop.
std::vector<std::pair<int, float>> HopList(const CellPath& path, bool isSpring) {
    std::vector<std::pair<int, float>> hops;
    if (path.empty()) return hops;
    if (isSpring) return {{int(path.size()) - 1, 0.8f}};
    float power = WarriorController::jumpDefaultPow;
    for (int k = 0; k < int(path.size()); ++k) {
        const CellHandler* c = path[size_t(k)];
        const bool last = k == int(path.size()) - 1;
        const SpecialCellType s = c->specialCellType;
        const bool obstacle = s == SpecialCellType::SPIKE || s == SpecialCellType::CAUGHT ||
                              s == SpecialCellType::SPRING || s == SpecialCellType::IMPRISION ||
                              s == SpecialCellType::POWERUP;
        // The last cell and castles get a hop even when occupied. With warriors on the second and
        // third of five cells, the hops go to positions 0, 3 and 4, and the one to 3 carries 0.8
        // of extra power.
        if (!last && !Is(c, CellType::TOLVANE) && (!c->warriorsInCell.empty() || obstacle)) {
            power += 0.4f;
            continue;
        }
        hops.emplace_back(k, power);
        power = WarriorController::jumpDefaultPow;
    }
    return hops;
}

void WarriorController::StartHopSequence(const CellPath& path, int n, bool isRevive, bool isSpring,
                                         const std::vector<WarriorController*>& victims, bool canCapture) {
    CanCaptureEnemy = canCapture;
    CellHandler* landing = path.back();
    if (n == 1 && !canCapture && !Is(landing, CellType::TOLVANE) && !SameCell(landing, player->endCell))
        ResetCam();
    CellHandler* startCell = currentCell;
    engine::Sequence move(watch());
    move.Id(warriorTransform.object());
    // CheckPathContains is false for a type the warrior already stands on, so these tests report
    // entering such cells, not walking on among them.
    const bool homeward = CheckPathContains(path, CellType::HOME_SAFE) ||
                          CheckPathContains(path, CellType::END) ||
                          EntersHomeRun(path, currentCell, currentPath, player->endCell);
    // Follows the hops, not the path: after a jumped cell, the next hop still starts from the last
    // cell touched.
    CellHandler* from = currentCell;
    const auto hops = HopList(path, isSpring);
    for (size_t h = 0; h < hops.size(); ++h) {
        auto [k, base] = hops[h];
        CellHandler* to = path[size_t(k)];
        const bool last = h + 1 == hops.size();
        move.Append(
            BuildHop(from, to, landing, base, last, isRevive, isSpring, victims, canCapture, homeward));
        from = to;
    }
    // The warrior leaves its start cell as the sequence begins, and joins the landing cell only in
    // Land. startCell is captured because Land changes currentCell.
    move.InsertCallback(
        0, [this, startCell, canCapture] { startCell->RemoveWarriorFromCell(this, canCapture); });
    move.OnComplete([this, landing, startCell, victims] { Land(landing, startCell, victims); });
    const bool pending =
        player->twiceActive || player->thriceActive || player->isCheatDice || player->canReDice;
    // With another roll pending or an arrow hit, the turn goes on, so the timer is paused instead
    // of stopped. A revive keeps the time already used up; other moves start it afresh.
    if (pending || isHitByArrow) {
        if (!isRevive) player->ResetTimer();
        player->PauseTimer();
    } else {
        player->StopTimer();
    }
    move.Id(playerTweenId);
}

void WarriorController::Land(CellHandler* landing, CellHandler* startCell,
                             const std::vector<WarriorController*>& victims) {
    WarriorMatch* m = match();
    if (player->isBackwards && player->playerCurrentPowerClicked != PowerType::Revive && nextCellToView)
        FaceCell(nextCellToView, true, true);
    player->PlayHomeDirectionArrows(false);
    landinStripAnimationdelayForRelease = 0;
    if (player->releaseActive || (startCell && startCell->specialCellType != SpecialCellType::NA)) {
        landinStripAnimationdelayForRelease = restrictedVFXDuration + 1.5f;
        player->releaseActive = false;
    }
    if (reviveActive) {
        m->PlayHelperText(PowerType::Revive, 0);
        reviveActive = false;
    }
    currentCell = landing;  // warCurrentIndex stays that of the start until it is next searched
    landing->WarriorLastCellIndicator(false);
    isLastCellIndiactorActive = false;
    landing->AddWarriorToCell(this, CanCaptureEnemy);
    if (Is(landing, SpecialCellType::SAFECELL) && !Is(landing, CellType::TOLVANE) &&
        !Is(landing, CellType::HOME_SAFE)) {
        player->DisplayInfo("SAFE", infoPosition ? infoPosition.position() : self().position(), QString(), {},
                            0.75f);
        if (!isHitByArrow)
            engine::Delay(restrictedVFXDuration,
                          [this] { match()->ResetCamZoom(_normalZoom, _captureWarriorCamZoomSpeed); },
                          {.owner = watch()});
    }
    const bool powerUpCapture = Is(landing, SpecialCellType::POWERUP) && CanCaptureEnemy;
    // A cell that reports IsReturn ends the landing here: no capture animation, no completion, and
    // isSprung and isHitByArrow keep their values. A capture on a POWERUP cell carries on
    // regardless.
    if (landing->IsReturn() && !powerUpCapture) return;
    // Has to precede the capture animation and the completion tests, which all read the flag.
    if (isHitByArrow && isSprung) CanCaptureEnemy = false;
    WarriorCaptureAnimation(landing, victims, CanCaptureEnemy, true, true);
    if (!isSprung) {
        if (!CanCaptureEnemy) CheckTolvaneComplete(SameCell(landing, player->endCell));
    } else {
        isSprung = false;
        if (Dev().OftueEnabled && !m->springFtue) m->AddTip(9);
        // A bounce onto one of these two cells doesn't complete the move from here.
        const bool holds = Is(landing, SpecialCellType::IMPRISION) || Is(landing, SpecialCellType::CAUGHT);
        if (!isHitByArrow && !CanCaptureEnemy && !holds && isOwnTurn())
            engine::Delay(1.75f,
                          [this, landing] { CheckTolvaneComplete(SameCell(landing, player->endCell)); },
                          {.owner = watch()});
    }
    // Reset last, since the camera and completion tests above still depend on it.
    isHitByArrow = false;
}
