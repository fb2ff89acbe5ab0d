// Moves by the board and the cards: knock-backs, the spike's jump, the arrows' push and the revival.
#include <algorithm>

#include "engine/time/tween.h"
#include "match/board/cell_handler.h"
#include "warriors/warrior_controller.h"
#include "warriors/warrior_rules.h"
#include "warriors/warrior_sounds.h"
#include "warriors/warrior_tweens.h"

using namespace warrior_rules;
using warrior_sounds::Channel;

// Returns the cells from the warrior's own cell to its destination, both included, in walking
// order. From index 5, -3 gives cells 5, 4, 3, 2. It also changes the warrior's state and may
// report the castle as passed, so call it once for each move and not as a mere query.
CellPath WarriorController::GetRepositionPath(int steps) {
    const int i = std::max(GetCellIndexOfPath(currentPath, targetPlayer, currentCell), 0);
    CellPath cells;
    if (steps < 0) {
        // A move back stops at the path's first cell: from index 2, -6 becomes 2 steps.
        const int k = std::min(-steps, i);
        cells = Slice(currentPath, i - k, i + 1);
        std::ranges::reverse(cells);
    } else {
        cells = Slice(currentPath, i, i + steps + 1);
    }
    // A bulldozing warrior that stands on a castle cell is the one case that the castle does not
    // hold.
    const bool charging = player->isBulldoze && Is(currentCell, CellType::TOLVANE);
    if (targetPlayer && !charging) {
        auto castle = std::ranges::find_if(
            cells, [this](const CellHandler* c) { return SameCell(c, targetPlayer->tolvaneCell); });
        // The castle itself stays as the last cell: 5, 4, 3, 2 with the castle at 4 becomes 5, 4.
        // A warrior already standing on it keeps just its own cell and so does not move.
        if (castle != cells.end()) cells.erase(castle + 1, cells.end());
    }
    // Being sent to the start of the path resets an active warrior here, before any tween has
    // played.
    if (!cells.empty() && SameCell(cells.back(), CellAt(currentPath, 0)) && state == WarriorState::Active)
        SetWarriorToDefaultState(WarriorState::None, 0);
    if (state == WarriorState::Active && targetPlayer &&
        std::ranges::any_of(cells,
                            [this](const CellHandler* c) { return SameCell(c, targetPlayer->tolvaneCell); }))
        OnEveryMove(targetPlayer->tolvaneCell);
    return cells;
}

// The victims a back move lands on, asked before it plays; the camera comes back when there are none.
std::pair<std::vector<WarriorController*>, bool> WarriorController::BackMoveVictims(
    CellHandler* destination) {
    // The callback writes to this local by reference, so its answer counts only if it comes before
    // OnWarriorMoveComplete returns. Otherwise the pair stays empty and false, which callers take
    // as no capture.
    std::pair<std::vector<WarriorController*>, bool> found;
    OnWarriorMoveComplete(destination, [&found](std::vector<WarriorController*> v, bool can) {
        found = {std::move(v), can};
    });
    if (!found.second)
        engine::Delay(0.15f,
                      [this] { match()->ResetCamZoom(_captureWarriorCamZoom, _captureWarriorCamZoomSpeed); },
                      {.owner = watch()});
    return found;
}

static std::vector<QVector3D> Positions(const CellPath& cells) {
    std::vector<QVector3D> points;
    for (const CellHandler* c : cells) points.push_back(c->GetCellPosition());
    return points;
}

// The spring of a destination is pressed while a pushed warrior arrives.
void WarriorController::PressSpring(CellHandler* destination) {
    if (!Is(destination, SpecialCellType::SPRING)) return;
    match()->PressSpring(*destination);
}

// The common landing of the back moves: it books the warrior into its new cell, turns it, makes
// room among the pawns there and shows the text. Callers must already have taken it out of the old
// cell.
void WarriorController::FinishBackMove(CellHandler* from, CellHandler* destination, bool animateTurn,
                                       bool showText, bool resetOldCell) {
    // Set first, because the index and the next cell below are worked out from it.
    currentCell = destination;
    destination->AddWarriorToCell(this, false);
    const int i = GetCellIndexOfPath(currentPath, targetPlayer, currentCell);
    nextCellToView = CellAt(currentPath, i + 1);
    if (Is(destination, CellType::BASE))
        WarriorLookAtCam();
    else if (nextCellToView)
        FaceCell(nextCellToView, animateTurn, player->isBackwards);
    if (WarriorSparkleTrail) WarriorSparkleTrail.SetActive(true);
    if (WarriorSparkleTrail2) WarriorSparkleTrail2.SetActive(true);
    // Another warrior at the front means the cell was already occupied, so the pawns spread out. A
    // warrior landing alone skips this.
    if (!destination->warriorsInCell.empty() && destination->warriorsInCell.front() != this) {
        engine::Sequence spread(watch());
        spread.InsertCallback(0.25f, [this, destination] { CellExpandSFX(destination); });
        spread.InsertCallback(0.4f, [destination, from, resetOldCell] {
            destination->AnimateCellExpand();
            if (resetOldCell && from) from->ResetCell();
        });
        spread.InsertCallback(0.5f, [destination] { destination->MovePawnToMakeSpace(false); });
    }
    // Only a castle in the Tolvane state or a base has a text. Other cells stay silent even when
    // showText is set.
    if (showText) {
        QString text;
        if (Is(destination, CellType::TOLVANE) && state == WarriorState::Tolvane) text = "LAST\nCHECK\nPT.";
        if (Is(destination, CellType::BASE)) text = "BACK\nHOME";
        if (!text.isEmpty()) {
            player->DisplayInfo(text, infoPosition ? infoPosition.position() : self().position(), warriorId,
                                {}, 0.75f);
            warrior_sounds::Play(Channel::Extra1, warrior_sounds::kNegativeText);
        }
    }
    if (from) from->ResetCell();
    destination->ResetCell();
}

// Walks the warrior back cell by cell, for a capture or, with isCaughtObstacle, for a boulder. The
// victims and whose turn it is are settled before the walk, and the landing and the end of the
// turn then work from those saved answers.
void WarriorController::MoveXStepsBack(WarriorController* capturingWarrior, int backSteps,
                                       bool isCaughtObstacle, bool runEndTurnCode) {
    if (WarriorSparkleTrail) WarriorSparkleTrail.SetActive(false);
    if (WarriorSparkleTrail2) WarriorSparkleTrail2.SetActive(false);
    // ReviveWarrior reads this record, so it has to hold the path and cell from before
    // GetRepositionPath, which can reset the warrior. A boulder leaves the earlier record alone.
    if (!isCaughtObstacle) captureData = WarriorCaptureData(true, targetPlayer, currentPath, currentCell);
    CellHandler* from = currentCell;
    const CellPath cells = GetRepositionPath(-backSteps);
    CellHandler* destination = cells.empty() ? currentCell : cells.back();
    auto [victims, canCapture] = BackMoveVictims(destination);
    const bool ownTurn = isOwnTurn();
    from->RemoveWarriorFromCell(this, false);
    PressSpring(destination);
    auto land = [this, from, destination, victims = victims, canCapture = canCapture, ownTurn,
                 isCaughtObstacle] {
        FinishBackMove(from, destination, !player->isBackwards, true, true);
        // A boulder's own victim that lands on a rival captures it, and that capture ends its move.
        if (ownTurn && canCapture && !isHitByArrow)
            WarriorCaptureAnimation(destination, victims, true, true, isCaughtObstacle);
    };
    engine::Path(warrior_tweens::Position(watch(), self()), Positions(cells), 1)
        .Ease(engine::Ease::Linear)
        .OnComplete(land);
    // The walk lasts 1 second and this waits 1.1 on the game clock, so the landing comes first.
    engine::Delay(1.1f,
                  [this, capturingWarrior, isCaughtObstacle, runEndTurnCode, destination,
                   canCapture = canCapture, ownTurn] {
                      if (!isCaughtObstacle) {
                          engine::Delay(4.5f, [this] { PlayStarsOnHeadVFX(false, 0); }, {.owner = watch()});
                          // On a prison or caught cell the turn is not ended here, nor is it when
                          // no capturing warrior was given.
                          const bool held = Is(destination, SpecialCellType::IMPRISION) ||
                                            Is(destination, SpecialCellType::CAUGHT);
                          if (runEndTurnCode && !held && capturingWarrior)
                              capturingWarrior->player->OnWarriorMoveComplete(false);
                          return;
                      }
                      BoulderSquash(capturingWarrior, canCapture, ownTurn, MovesOn(destination));
                  },
                  {.owner = watch(), .clock = engine::Timing::Game});
}

// Flattened by the boulder: a bounce, the skull, dizzy stars, and the mover's move ends.
void WarriorController::BoulderSquash(WarriorController* capturingWarrior, bool canCapture, bool ownTurn,
                                      bool movedOn) {
    engine::Node3D body = warriorTransform;
    engine::Sequence squash(watch());
    squash.InsertCallback(0.001f, [this] { WarriorLookAtCam(); });
    // Restores the full scale ahead of the punch at 0.01, so that the bounce starts from the
    // normal size.
    squash.InsertCallback(0.0001f, [this, body] { body.SetLocalScale(originalScale); });
    squash.Insert(0.01f,
                  engine::Punch(warrior_tweens::LocalScale(watch(), body), originalScale * 0.5f, 0.5f, 1, 1)
                      .Ease(engine::Ease::InBounce));
    squash.InsertCallback(0.01f, [] { warrior_sounds::Play(Channel::Obstacle, warrior_sounds::kBubblePop); });
    squash.InsertCallback(0.001f, [this] {
        player->DisplayInfo("SKULL", infoPosition ? infoPosition.position() : self().position(), warriorId,
                            {}, 0.75f);
    });
    squash.InsertCallback(0.0001f, [this] {
        PlayStarsOnHeadVFX(true, 2);
        engine::Delay(4.5f, [this] { PlayStarsOnHeadVFX(false, 0); }, {.owner = watch()});
    });
    squash.Insert(
        0, engine::To(engine::AxisOf(warrior_tweens::LocalScale(watch(), body), engine::Axis::Y), 0.14f, 0.5f)
               .Ease(engine::Ease::InOutSine));
    // 7 is MatchTip::Boulder, the entry whose flag is skullFtue.
    if (Dev().OftueEnabled && !match()->skullFtue) match()->AddTip(7);
    // A spring or spike that moves the warrior on ends the move only in its own seat's turn; a warrior that
    // the arrows or the mace sent onto the boulder leaves the holder's move to this squash.
    const bool hazardEndsIt = movedOn && ownTurn;
    // In its own turn the warrior ends the move unless it captures or the cell moves it on. In
    // another seat's turn it does so unless it captures or an arrow brought it here.
    if (!canCapture && !hazardEndsIt && (ownTurn || !isHitByArrow) && capturingWarrior)
        capturingWarrior->CheckTolvaneComplete(false);
    // Cleared last, because the test above still reads isHitByArrow.
    isHitByArrow = false;
    isBoulderCapture = false;
}

// Jumps in one arc of 1 second straight to the last cell of the path; the cells between only serve
// to find it.
void WarriorController::WarriorJumpBack(int backSteps) {
    CellHandler* from = currentCell;
    const CellPath cells = GetRepositionPath(-backSteps);
    CellHandler* destination = cells.empty() ? currentCell : cells.back();
    auto [victims, canCapture] = BackMoveVictims(destination);
    const bool ownTurn = isOwnTurn();
    engine::Tween jump =
        engine::Jump(warrior_tweens::Position(watch(), self()), destination->GetCellPosition(), 1.2f, 1, 1);
    // The old cell is left when the jump starts, not when it is set up.
    jump.OnStart([this, from] { from->RemoveWarriorFromCell(this, false); });
    jump.OnComplete([this, from, destination, victims = victims, canCapture = canCapture, ownTurn] {
        FinishBackMove(from, destination, false, true, false);
        const bool captures = ownTurn && canCapture && !isHitByArrow;
        // Nothing else ends a move whose jump back captures: the victim's return does.
        if (captures) WarriorCaptureAnimation(destination, victims, true, true, true);
        if (Dev().OftueEnabled && !match()->spikeFtue) match()->AddTip(8);
        // After an arrow hit, in another seat's turn or with a capture, this jump neither ends the
        // move nor resets the camera.
        if (ownTurn && !isHitByArrow && !captures) {
            engine::Delay(
                0.15f, [this] { match()->ResetCamZoom(_captureWarriorCamZoom, _captureWarriorCamZoomSpeed); },
                {.owner = watch()});
            // Prison, caught and coin cells, and cells that move the warrior on, do not end the
            // move here.
            const SpecialCellType s = destination->specialCellType;
            if (s != SpecialCellType::IMPRISION && s != SpecialCellType::CAUGHT &&
                s != SpecialCellType::Coin && !MovesOn(destination))
                engine::Delay(
                    1.75f,
                    [this, destination] { CheckTolvaneComplete(SameCell(destination, player->endCell)); },
                    {.owner = watch()});
        }
        // Cleared after both tests that read it, so that the next move starts without the arrow
        // mark.
        isHitByArrow = false;
    });
}

// Fires the arrows and, from their callback, walks the warrior back. The walk is a tween of its
// own and is not appended to the returned sequence.
engine::Sequence WarriorController::MoveBackward(int backSteps) {
    isHitByArrow = true;
    CellHandler* from = currentCell;
    const bool onCastle = targetPlayer && SameCell(currentCell, targetPlayer->tolvaneCell);
    const CellPath cells = GetRepositionPath(-backSteps);
    CellHandler* destination = cells.empty() ? currentCell : cells.back();
    engine::Sequence volley = match()->FireArrows(*this, [this, from, destination, cells] {
        PlayScreamSFX(player);
        PressSpring(destination);
        from->RemoveWarriorFromCell(this, false);
        engine::Path(warrior_tweens::Position(watch(), self()), Positions(cells), 1)
            .Ease(engine::Ease::Linear)
            .OnComplete([this, from, destination] {
                // Read before FinishBackMove, which adds this warrior to the cell.
                const bool shared = !destination->warriorsInCell.empty();
                FinishBackMove(from, destination, true, false, true);
                // The pawns' last spreading step comes at 0.5 seconds, so the helper text waits
                // until 0.6.
                if (shared)
                    engine::Delay(0.6f, [this] { match()->PlayHelperText(PowerType::Arrows, 0); },
                                  {.owner = watch()});
                else
                    match()->PlayHelperText(PowerType::Arrows, 0);
            });
    });
    const SpecialCellType s = destination->specialCellType;
    // The mark outlives this call only if the destination is a special cell other than a safe or
    // power-up one and the warrior did not start on the castle. Pushed onto a spike it stays set,
    // so a later WarriorJumpBack does not end the holder's move; on a plain cell it is dropped at
    // once.
    isHitByArrow = s != SpecialCellType::NA && s != SpecialCellType::SAFECELL &&
                   s != SpecialCellType::POWERUP && !onCastle;
    return volley;
}

// Takes the warrior from where it stands back to the cell where it was captured, as a normal walk
// with a made-up dice value.
void WarriorController::ReviveWarrior() {
    // Both indexes are taken on the path saved at the capture, since currentPath is replaced only
    // further down.
    const int c = GetCellIndexOfPath(captureData.targetPath, captureData.targetPlayer, captureData.cellIndex);
    const int p = GetCellIndexOfPath(captureData.targetPath, captureData.targetPlayer, currentCell);
    if (state == WarriorState::None) state = WarriorState::Active;
    currentPath = captureData.targetPath;
    targetPlayer = captureData.targetPlayer;
    player->DisplayIcon(PowerType::Revive, self().position(), warriorId, true);
    // Captured at index 12 and now at 8, it walks 4 cells. A warrior already at or past that cell
    // gets 0.
    playerDiceValue = std::max(c - p, 0);
    // The record is used up here, before the delayed walk begins.
    captureData.isCapture = false;
    GetCellIndexOfPath(currentPath, targetPlayer, currentCell);
    engine::Delay(1,
                  [this] {
                      PlayReviveVFX();
                      // A revive of 0 cells is an empty walk: it ends where it stands.
                      if (playerDiceValue <= 0) return EmptyMove();
                      MoveWarrior(true, true, false);
                  },
                  {.owner = watch()});
}
