// The Bulldoze charge: the chosen warrior tips over into a ram, slides along its route by the rolled
// number of cells and strikes every enemy on the cells it crosses. It ends like a move: a spring hop, the
// castle raid's celebration, or the ordinary end-of-move check, and only once the victims are home. The
// resting die stands aside meanwhile.
#include <algorithm>

#include "core/event_manager.h"
#include "engine/time/delay.h"
#include "engine/time/tween_kinds.h"
#include "engine/time/tween_value.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "powers/card_stage.h"
#include "powers/power_directory.h"
#include "powers/target_cards.h"
#include "warriors/warrior_tweens.h"

namespace {

// The poll and its limit are in seconds of game time, so a wait runs through about 60 polls at
// most. kRaise lifts the route points above the cells.
constexpr float kRaise = 0.35f, kLandTurn = 0.3f, kSpringHopDelay = 1.1f, kVictimPoll = 0.1f,
                kVictimWaitLimit = 6;

// A null cell matches no type, so callers can pass pointers untested.
bool Is(const CellHandler* cell, CellType type) {
    return cell && cell->type == type;
}

// Squash starts at one on each axis because the rest scale is multiplied by it; a default pose
// therefore leaves the model as it rests.
struct ChargePose {
    QVector3D tilt, squash{1, 1, 1}, sink;
};

// The tilt into the ram depends on the direction of the first step.
ChargePose PoseFor(QVector3D d) {
    // Charge passes the start cell minus the next one, so d points backwards. It is zero when no
    // cell lies ahead, and the resting pose is kept.
    ChargePose pose;
    if (d.length() <= 0.00001f) return pose;
    d.normalize();
    const float cx = -d.z(), cz = d.x();
    // A step towards +z gives d = (0, 0, -1), so cx = 1 and the tilt is -90 on x. Charge subtracts
    // the tilt, which turns the model by +90.
    if (cx != 0) pose = {{-90 * (cx >= 0 ? 1.0f : -1.0f), 0, 0}, {1, 1, 0.8f}, {0, 0, -1}};
    // When both parts are nonzero this pose replaces the one above, so the x direction decides.
    if (cz != 0) pose = {{0, 0, -90 * (cz >= 0 ? 1.0f : -1.0f)}, {0.8f, 1, 1}, {0, 0, -1}};
    return pose;
}

// Every struck warrior has left the cell it was struck on (it is on its way home or there).
bool VictimsHome(const std::vector<std::pair<WarriorController*, CellHandler*>>& struck) {
    return std::ranges::all_of(struck, [](const auto& s) { return s.first->currentCell != s.second; });
}

// A victim struck where it already stood at home never leaves its cell, so the wait has a limit.
void WaitForVictims(const std::vector<std::pair<WarriorController*, CellHandler*>>& struck,
                    WarriorController* w, const std::function<void()>& then, float waited = 0) {
    // With nobody struck the first test passes at once. Otherwise each call schedules the next and
    // hands on the time waited so far.
    if (VictimsHome(struck) || waited >= kVictimWaitLimit) return then();
    engine::Delay(kVictimPoll,
                  [struck, w, then, waited] { WaitForVictims(struck, w, then, waited + kVictimPoll); },
                  {.owner = w->watch(), .clock = engine::Timing::Game});
}

// Charge calls this with true and FinishCharge with false. A new way to end the charge must make
// the second call too, or the die stays aside.
void DieAside(bool aside) {
    if (GameController* match = GameController::instance()) match->StepDieAside(aside);
}

}  // namespace

// Runs in up to two passes. Without a direction it hands over to GetDirection, which either leaves
// a choice open or calls back with both flags set; only a call with dirSelected reaches Charge.
void BulldozePower::BulldozeWarriors(WarriorController* warrior, bool isSelected, bool dirSelected) {
    if (isSelected)
        CardStage::current().DestroySelectionArrows(), GameController::instance()->DestroySelectionArrows();
    if (!dirSelected) {
        const CellPath forward = warrior->GetForwardPath(warrior->currentPath, warrior->targetPlayer,
                                                         warrior->currentCell, warrior->playerDiceValue);
        return GetDirection(warrior, forward);
    }
    Charge(warrior);
}

// Decides whether the rolled route passes a fork where the player has to choose. When
// ShowDirection returns true the method stops, and the charge needs a later call of
// BulldozeWarriors with dirSelected set.
void BulldozePower::GetDirection(WarriorController* w, const std::vector<CellHandler*>& forward) {
    auto holds = [&](CellType type) {
        return std::ranges::any_of(forward, [type](const CellHandler* c) { return Is(c, type); });
    };
    // A route that ends on the fork needs no choice yet: the branch matters only to the move that
    // leaves it.
    const bool endsOn = [&](CellType type) {
        return !forward.empty() && Is(forward.back(), type);
    }(CellType::CENTER);
    const auto center =
        std::ranges::find_if(w->currentPath, [](const CellHandler* c) { return Is(c, CellType::CENTER); });
    // A centre cell that lies behind the warrior on its path no longer counts as a fork.
    const bool centerAhead =
        center != w->currentPath.end() && int(center - w->currentPath.begin()) >= w->warCurrentIndex;
    const bool crossesFork =
        (Is(w->currentCell, CellType::CENTER) || (holds(CellType::CENTER) && !endsOn)) && centerAhead;
    // The same rule for the castle fork: standing on it or passing over it counts, stopping on it
    // does not.
    const bool crossesCastleFork =
        (holds(CellType::TOLVANECENTER) || Is(w->currentCell, CellType::TOLVANECENTER)) &&
        !(!forward.empty() && Is(forward.back(), CellType::TOLVANECENTER));
    if (crossesFork && crossesCastleFork) {
        // The flags are set only once the choice is really shown, and they mark that both forks
        // are involved.
        if (w->ShowDirection(true)) return void(w->isReturnDirection = w->isBothDirection = true);
    } else if (crossesFork) {
        if (w->ShowDirection(true)) return;
    } else if (crossesCastleFork) {
        const auto castle =
            std::ranges::find_if(forward, [](const CellHandler* c) { return Is(c, CellType::TOLVANE); });
        const auto lastFork =
            std::ranges::find_if(forward.rbegin(), forward.rend(),
                                 [](const CellHandler* c) { return Is(c, CellType::TOLVANECENTER); });
        // rend - lastFork - 1 turns the reverse iterator into a forward index. With five cells and
        // the last fork at index 2, lastFork is rbegin + 2, so 3 - 1 = 2. A route without a castle
        // counts as castle after fork.
        const bool castleAfterFork =
            castle == forward.end() ||
            (lastFork != forward.rend() && castle - forward.begin() >= forward.rend() - lastFork - 1);
        // The choice is offered to a warrior already in the Tolvane state, or when the route meets
        // a castle before its last fork.
        if (w->state == WarriorState::Tolvane || !castleAfterFork) {
            w->isReturnDirection = true;
            if (w->ShowDirection(true)) return;
        }
    }
    // No fork to settle, or ShowDirection returned false: the charge starts on the path as it
    // stands.
    BulldozeWarriors(w, true, true);
}

// Fills two parallel lists: victims[k] is struck at stepNumbers[k]. The search starts at run[1]
// and ends with the roll or the run, whichever is shorter.
void BulldozePower::GetWarriorsToCapture(WarriorController* warrior, const std::vector<CellHandler*>& run,
                                         int steps, std::vector<WarriorController*>& victims,
                                         std::vector<int>& stepNumbers) const {
    victims.clear();
    stepNumbers.clear();
    PlayerController* mover = currentPlayer() ? currentPlayer() : targetPlayer;
    for (int i = 1; i <= steps && i < int(run.size()); ++i) {
        const CellHandler* cell = run[size_t(i)];
        if (Is(cell, CellType::HOME_SAFE)) continue;
        // A locked castle ends the search, but enemies found before it stay on the list.
        if (look::IsSafe(cell) && look::IsCastle(cell) && mover && look::LockedScan(cell, *mover)) return;
        for (CellOccupant* o : cell->warriorsInCell) {
            WarriorController* x = o->warrior();
            if (!x || look::Runs(*x, PowerType::Shield) || x->player == warrior->player) continue;
            // A warrior listed in more than one cell is struck once, at the first cell where it
            // was found.
            if (std::ranges::find(victims, x) != victims.end()) continue;
            victims.push_back(x);
            // An enemy on run[4] gets step 3, and Charge then delays its hit by two cell times.
            stepNumbers.push_back(i - 1);
        }
    }
}

// Plans the whole charge first, then lets timers play it: tilt, launch with the hits, landing, and
// the wait that leads to FinishCharge. Everything the later steps need is captured by value, since
// this method has returned by then.
void BulldozePower::Charge(WarriorController* w) {
    // Kept separately because landing overwrites currentCell, while the start cell still has to be
    // emptied and reset.
    CellHandler* start = w->currentCell;
    CellPath run = w->GetRepositionPath(w->playerDiceValue);
    // A charge out of the base puts the warrior on the track; set after the run, which would undo it.
    if (w->state == WarriorState::None) w->state = WarriorState::Active;
    // A spring at the end is cut from the run, so the ram stops one cell short and FinishCharge
    // adds a hop of one cell onto it.
    CellHandler* springCell = nullptr;
    if (!run.empty() && run.back()->specialCellType == SpecialCellType::SPRING)
        springCell = run.back(), run.pop_back();
    // An empty route, or one holding only the spring, leaves the warrior where it stands and keeps
    // run.back() valid.
    if (run.empty()) run.push_back(start);
    CellHandler* last = run.back();
    const bool startsSafe = look::IsSafe(start) && !look::IsCastle(start);
    const bool endsSafe = look::IsSafe(last) && !look::IsCastle(last);
    std::vector<QVector3D> points;
    for (const CellHandler* c : run) points.push_back(c->GetCellPosition() + QVector3D(0, kRaise, 0));
    std::vector<WarriorController*> victims;
    std::vector<int> steps;
    GetWarriorsToCapture(w, run, w->playerDiceValue, victims, steps);
    if (w->activeWarriorMark) w->activeWarriorMark.SetActive(false);
    // The resting die may lie over the run and the enemies on it: it makes way until the charge has ended.
    DieAside(true);
    w->player->DisplayIcon(PowerType::Bulldoze,
                           w->infoPosition ? w->infoPosition.position() : w->self().position(), QString(),
                           false);
    PlayCardSound(bullClip);

    engine::Node3D model = w->warriorTransform;
    const CellHandler* next = look::CellAhead(w->currentPath, *w, 1);
    const ChargePose pose = PoseFor(next ? start->GetCellPosition() - next->GetCellPosition() : QVector3D());
    // Read before any tween starts, because landing returns the model to exactly these values.
    const QVector3D restPos = model.localPosition(), restEuler = model.localEuler(),
                    restScale = model.localScale();
    engine::Delay(rotateAnimDelay,
                  [=, this] {
                      engine::Rotate(warrior_tweens::LocalEuler(w->watch(), model), restEuler - pose.tilt,
                                     rotateAnimDuration);
                      engine::To(warrior_tweens::LocalScale(w->watch(), model), restScale * pose.squash,
                                 rotateAnimDuration);
                      engine::To(warrior_tweens::LocalPosition(w->watch(), model), restPos + pose.sink * 0.1f,
                                 rotateAnimDuration);
                  },
                  {.owner = w->watch(), .clock = engine::Timing::Game});

    const float perCell = moveAnimDurationPerCell;
    const int rolled = w->playerDiceValue;
    // Shared because the launch fills it after land has already been copied; a plain vector would
    // reach the landing empty.
    auto struck = std::make_shared<std::vector<std::pair<WarriorController*, CellHandler*>>>();
    auto land = [=, this] {
        w->currentCell = last;
        last->AddWarriorToCell(w, false);
        model.SetLocalPosition(restPos);
        // An index of -1 is held at 0 for the warrior, and size_t(-1) + 1 wraps to 0, so the next
        // cell to view is then the first of the path. On the last cell of the path the old view
        // target stays.
        const int i = w->GetCellIndexOfPath(w->currentPath, w->targetPlayer, last);
        w->warCurrentIndex = std::max(i, 0);
        if (size_t(i) + 1 < w->currentPath.size()) w->nextCellToView = w->currentPath[size_t(i) + 1];
        engine::Rotate(warrior_tweens::LocalEuler(w->watch(), model), restEuler, kLandTurn);
        engine::To(warrior_tweens::LocalScale(w->watch(), model), restScale, kLandTurn);
        if (Is(last, CellType::BASE))
            w->WarriorLookAtCam();
        else if (w->nextCellToView)
            w->RotateWarrior(w->nextCellToView->GetCellPosition(), false, true, w->player->isBackwards);
        // Another warrior heads the cell's list, so the cell is shared: sound, expansion and
        // making room follow one another at 0.25, 0.4 and 0.5 seconds.
        if (!last->warriorsInCell.empty() && last->warriorsInCell.front() != w) {
            engine::Delay(0.25f, [w, last] { w->CellExpandSFX(last); },
                          {.owner = w->watch(), .clock = engine::Timing::Game});
            engine::Delay(0.4f, [last, start] { last->AnimateCellExpand(), start->ResetCell(); },
                          {.owner = w->watch(), .clock = engine::Timing::Game});
            engine::Delay(0.5f, [last] { last->MovePawnToMakeSpace(false); },
                          {.owner = w->watch(), .clock = engine::Timing::Game});
        }
        // The slide skips the usual cell-by-cell move, so each cell of the run is reported only
        // now.
        for (CellHandler* c : run) w->OnWarriorMoveComplete(c, {});
        if (!victims.empty()) w->player->canReDice = true;
        WaitForVictims(*struck, w, [=, this] { FinishCharge(w, last, springCell, endsSafe); });
    };
    // Waits for the tilt to finish and for the extra pause before the warrior moves.
    engine::Delay(rotateAnimDelay + rotateAnimDuration + moveAnimDelay,
                  [=] {
                      for (size_t k = 0; k < victims.size(); ++k) {
                          WarriorController* v = victims[k];
                          // The cell is noted before the hit is scheduled. VictimsHome compares
                          // against it, so noting it after a capture would make the wait useless.
                          struck->emplace_back(v, v->currentCell);
                          // Step 3 waits two cell times; steps 0 and 1 are both struck at once, as
                          // the negative result is raised to zero.
                          engine::Delay(std::max(0.0f, perCell * float(steps[k] - 1)),
                                        [w, v] {
                                            if (v->currentCell)
                                                w->WarriorCaptureAnimation(v->currentCell, {v}, true, false,
                                                                           false);
                                        },
                                        {.owner = w->watch(), .clock = engine::Timing::Game});
                      }
                      if (springCell) GameController::instance()->PressSpring(*springCell);
                      // From here until land adds it to the last cell, the warrior is taken off
                      // its start cell and not yet placed on another.
                      start->RemoveWarriorFromCell(w, false);
                      if (startsSafe) w->PlayReviveVFXForLongTime(false);
                      engine::PathOptions curve{.kind = engine::PathKind::CatmullRom};
                      // The time follows the roll and not the length of the run: a 4 takes four
                      // cell times even when a spring cut the run short. The lower bound of 1
                      // avoids a slide without duration, and the linear ease keeps pace with the
                      // hits.
                      engine::Path(warrior_tweens::Position(w->watch(), w->self()), points,
                                   perCell * float(std::max(rolled, 1)), curve)
                          .Ease(engine::Ease::Linear)
                          .OnComplete(land);
                  },
                  {.owner = w->watch(), .clock = engine::Timing::Game});
}

// A charge that ends on a castle raids it: the portraits react, coins shower, the raid banner plays and the
// camera closes in, then the end-of-move check.
void BulldozePower::Celebrate(WarriorController* w, CellHandler* castle) {
    GameController& match = *GameController::instance();
    WarriorSeat* owner = nullptr;
    // The owner is the seat whose own castle this is. It stays null when no seat matches, which is
    // why the steps below test it.
    for (PlayerController* seat : match.ActiveSeats())
        if (seat->tolvaneCell == castle) owner = seat;
    if (owner) w->UpdateTargetPlayer(owner);
    w->WarriorLookAtCam();
    const engine::Watch watch = w->watch();
    auto at = [watch](float seconds, std::function<void()> step) {
        engine::Delay(seconds, std::move(step), {.owner = watch, .clock = engine::Timing::Game});
    };
    // Read at the landing, although the info is not displayed until two seconds later.
    const QVector3D info = w->infoPosition ? w->infoPosition.position() : w->self().position();
    at(0.0001f, [w, owner] {
        w->player->PlayPortrait("warriorAngry_Full");
        if (owner) owner->PlayPortrait("warriorLaugh_Full"), owner->FadeUIDetails(true);
        w->PlayTolvaneDoneVFX(0.1f, 3, true);
        w->PlayCoinShowerVFX(true);
        GameController::instance()->CamZoomAt(w->self().position(), w->_captureWarriorCamZoom,
                                              w->_captureWarriorCamZoomSpeed, true);
    });
    at(0.8f, [] { EventManager::StompEffectTextAnimEventCaller(); });
    at(0.9f, [w] { PlayYes(*w); });
    // The end-of-move check runs in the middle of the show; the steps at 2 and 2.01 seconds only
    // close the coins, portraits and camera.
    at(1, [w, castle] {
        w->PlayTolvaneVFX(true);
        w->CheckTolvaneComplete(castle == w->player->endCell);
    });
    at(2, [w, owner, info] {
        w->PlayCoinShowerVFX(false);
        if (owner) owner->DisplayInfo(w->checkpoint, info, w->warriorId, w->overrideInfoOffest, 0.75f);
    });
    at(2.01f, [w, owner] {
        if (owner) owner->PickIdleBlendShapeAnimation(0.01f);
        w->player->PickIdleBlendShapeAnimation(0.01f);
        GameController::instance()->ResetCamZoom(w->_captureWarriorCamZoom, w->_captureWarriorCamZoomSpeed);
    });
}

// Picks one of three endings, and the order matters: a pending spring hop comes before any check
// of the cell, because the move is not over yet.
void BulldozePower::FinishCharge(WarriorController* w, CellHandler* last, CellHandler* springCell,
                                 bool endsSafe) {
    WarriorSeat& seat = *w->player;
    DieAside(false);
    if (springCell) {
        engine::Delay(kSpringHopDelay,
                      [w] {
                          // One step covers exactly the spring cell that Charge cut from the run.
                          // The flag goes up before the move starts so that it is already set
                          // while the hop runs.
                          w->playerDiceValue = 1;
                          w->player->isBulldozeSpring = true;
                          w->MoveWarrior(false, false, false);
                      },
                      {.owner = w->watch(), .clock = engine::Timing::Game});
        return;
    }
    if (Is(last, CellType::TOLVANE)) return Celebrate(w, last);
    if (endsSafe) w->PlayReviveVFXForLongTime(true);
    // Compared by cell id, with a seat that has no end cell counting as not finished.
    w->CheckTolvaneComplete(seat.endCell && last->cellId == seat.endCell->cellId);
}
