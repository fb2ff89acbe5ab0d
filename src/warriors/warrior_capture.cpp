// Landing on enemies: who is captured, the capture scene and the victims' walk back.
#include <algorithm>
#include <cstdlib>

#include "core/common_utilities.h"
#include "core/constant_vars.h"
#include "core/engagement_manager.h"
#include "engine/time/tween.h"
#include "match/board/cell_handler.h"
#include "warriors/capture_vfx.h"
#include "warriors/warrior_controller.h"
#include "warriors/warrior_rules.h"
#include "warriors/warrior_sounds.h"
#include "warriors/warrior_tweens.h"

using namespace warrior_rules;
using warrior_sounds::Channel;

// OnWarriorMoveComplete asks this first, so on these cells enemies are not even collected as
// victims.
bool IsProtectedLanding(const CellHandler* cell) {
    return Is(cell, SpecialCellType::SAFECELL) || Is(cell, SpecialCellType::IMPRISION) ||
           Is(cell, CellType::HOME_SAFE);
}

// Seats are matched by user id, not by pointer. With no current seat or no player the answer is
// false.
bool WarriorController::isOwnTurn() const {
    const WarriorSeat* current = match()->currentPlayer();
    return current && player && current->userId == player->userId;
}

// The match's capture statistics: by the capturing side and by how far the victim was.
static void CountCaptures(WarriorMatch& m, const WarriorSeat& mover,
                          const std::vector<WarriorController*>& victims) {
    // Must run before the victims walk back: it reads their index and state, and MoveBackOnCapture
    // puts an Active victim into state None, after which neither the before nor the after counter
    // would match.
    for (const WarriorController* v : victims) {
        if (v->warCurrentIndex < 8) ++m.captureUpto7CellsData;
        // Slot 0 holds captures by a mover that is not an AI bot, slot 1 those where an AI bot
        // took some other kind of player, and slot 2 those of one AI bot by another.
        const int side = !mover.isBotForAI ? 0 : v->player->isBotForAI ? 2 : 1;
        ++m.captureData[side];
        if (v->state == WarriorState::Active) ++m.beforeTolvaneCaptureData[side];
        if (v->state == WarriorState::Tolvane) ++m.afterTolvaneCaptureData[side];
    }
}

void WarriorController::OnWarriorMoveComplete(CellHandler* end, const VictimsAnswer& onCompleteMove) {
    // During a bulldoze without the spring the answer is left empty, so the caller hears nothing
    // from this landing, while the flags at the end are still set. This is why each use of
    // `answer` tests it first.
    const VictimsAnswer answer =
        player->isBulldoze && !player->isBulldozeSpring ? VictimsAnswer() : onCompleteMove;
    auto none = [&answer] {
        if (answer) answer({}, false);
    };
    if (IsProtectedLanding(end)) return none();
    std::vector<WarriorController*> victims;
    // The victims are gathered into a list of their own, so warriors leaving the cell later do not
    // disturb it.
    for (CellOccupant* o : end->warriorsInCell) {
        WarriorController* w = o->warrior();
        if (w && w->player && w->player->userId != player->userId &&
            !Contains(w->runningPowers, PowerType::Shield))
            victims.push_back(w);
    }
    if (victims.empty()) return none();
    // A landing during another seat's turn reports no victims and grants no extra throw, even with
    // enemies on the cell.
    if (!isOwnTurn()) return none();
    // The answer runs before the flags below are set, so code inside it still sees their old
    // values.
    if (answer) answer(victims, true);
    player->canReDice = true;
    if (player->twiceActive) player->twoMovesPowerEnable = true;
    if (player->thriceActive && playerDiceValue != 6) player->isCapturedEnemy = true;
}

void WarriorController::WarriorLookAtCam(bool instant) {
    const QVector3D cam = match()->cameraPosition();
    // The camera point is taken at the warrior's own height, so the model turns towards it without
    // tipping up or down.
    const QVector3D at(cam.x(), self().position().y(), cam.z());
    engine::Node3D model = warriorTransform ? warriorTransform : self();
    const QQuaternion goal = warrior_tweens::YawTowards(model.position(), at);
    if (instant) return model.SetRotation(goal);
    // Only the previous turn stops: the move sequence carries the same id and must play on.
    lookTween.Kill();
    lookTween = engine::To(warrior_tweens::Rotation(watch(), model), goal, 0.5f).Id(model.object());
}

// The steps of one victim in the capture scene, placed from `start`; returns when its last closing step
// starts, where the next victim's steps begin.
float WarriorController::AddVictimSteps(engine::Sequence& scene, WarriorController* victim, float start,
                                        bool kick, float& appendAt) {
    WarriorMatch* m = match();
    // Shifts the steps that follow the kick. With a kick the throw starts at 0.35 s, leaving time
    // for the tilt that begins at 0.3; without one it starts at 0.1 s. The kick sound falls at
    // 0.275 s or 0.15 s.
    const float K = kick ? 0.15f : -0.1f;
    engine::Node3D mine = warriorModel, theirs = victim->warriorModel;
    QVector3D dir = victim->self().position() - self().position();
    // When both warriors stand at almost the same point there is no direction to normalize. The
    // zero vector is used instead, and the victim then goes straight up.
    dir = dir.length() < 0.00001f ? QVector3D() : dir.normalized();
    if (victim->WarriorSparkleTrail) victim->WarriorSparkleTrail.SetActive(false);
    if (victim->WarriorSparkleTrail2) victim->WarriorSparkleTrail2.SetActive(false);
    // Read while the scene is being built, so the throw and the fall both refer to the place where
    // the victim stood before it moved.
    const QVector3D victimAt = victim->self().position();
    // Both helpers add `start`, so the times below are counted from this victim's own beginning
    // and not from that of the scene.
    auto at = [&](float t, std::function<void()> fn) { scene.InsertCallback(start + t, std::move(fn)); };
    auto tween = [&](float t, const engine::Tween& tw) { scene.Insert(start + t, tw); };
    at(0, [this, victim, m] {
        player->PlayPortrait("warriorLaugh_Full");
        victim->player->PlayPortrait("warriorAngry_Full");
        m->DisableEnableUIOnCapture(false);
    });
    tween(0, engine::To(warrior_tweens::Position(watch(), theirs), victimAt, 0.2f));
    if (kick) {
        // The capturer leans to the side the victim is on; with no sideways distance it takes the
        // positive tilt.
        const float tilt = dir.x() < 0 ? -45.0f : 45.0f;
        tween(0.3f, engine::To(warrior_tweens::LocalEuler(watch(), mine), QVector3D(0, 0, tilt), 0.15f));
        tween(0.45f, engine::To(warrior_tweens::LocalEuler(watch(), mine), QVector3D(0, 0, 0), 0.15f));
    }
    at(0.2f + K / 2, [this] {
        PlayKickSFX();
        CommonUtilities::VibrateDevice();
    });
    tween(K + 0.2f, engine::To(warrior_tweens::Position(watch(), theirs),
                               victimAt + dir * 0.3f + QVector3D(0, 1, 0), 0.5f));
    // The spin is relative, so one full turn ends at the angle it began with. It finishes at K +
    // 0.7, together with the throw, and the capture effect starts at that moment.
    tween(K + 0.3f, engine::Rotate(warrior_tweens::LocalEuler(watch(), theirs), {360, 0, 0}, 0.4f,
                                   engine::RotateMode::Beyond360)
                        .Relative());
    at(K + 0.7f, [this, victim, m] {
        victim->PlayCaptureVFX(victim->currentCell, victim);
        if (m->tutorialMatch)
            player->DisplayInfo("CAPTURE", victim->warriorModel.position(), QString(), {250, 135}, 0.75f);
    });
    at(K + 1.2f, [victim] {
        victim->PlayStarsOnHeadVFX(true, 3);
        // Tied to the victim's watch, not the capturer's, because it is the victim's effects that
        // are hidden.
        engine::Delay(3, [victim] { victim->HideCaptureVfxs(); }, {.owner = victim->watch()});
    });
    at(K + 2.2f, [this] { PlayLaughSFX(player); });
    at(K + 2.7f, [this, victim, m] {
        // With the Fire skin the effects are left for the delayed hide above; other skins drop
        // them as the victim starts to fall.
        if (m->selectedWeaponSkin != WeaponType::Fire) victim->HideCaptureVfxs();
        if (!isHitByArrow) m->ResetCamZoom(_captureWarriorCamZoom, _captureWarriorCamZoomSpeed);
        m->SlowMotion(ConstantVars::DEFAULT_SPEED());
    });
    tween(K + 2.7f, engine::To(warrior_tweens::Position(watch(), theirs), victimAt, 0.5f));
    // The closing steps of the victims follow one another.
    const float closing = std::max(appendAt, start + K + 3.2f);
    scene.InsertCallback(closing + 0.1f, [] {});
    // The tweens above moved the model in world space; this one returns it to the origin of its
    // own parent, so that it sits on the warrior again before the walk back.
    scene.Insert(closing + 0.1f,
                 engine::To(warrior_tweens::LocalPosition(watch(), theirs), QVector3D(), 0.1f));
    scene.InsertCallback(closing + 0.2f, [m] { m->DisableEnableUIOnCapture(true); });
    // The fall ends at start + K + 3.2. For two victims with a kick, the first closes at 3.35 and
    // sets appendAt to 3.55; the second starts there, closes at 6.9 and sets it to 7.1.
    appendAt = closing + 0.2f;
    return appendAt;
}

void WarriorController::WarriorCaptureAnimation(CellHandler* end,
                                                const std::vector<WarriorController*>& captureWarriors,
                                                bool canCaptureEnemy, bool playKickSeq, bool endTurn) {
    WarriorMatch* m = match();
    if (canCaptureEnemy && !captureWarriors.empty()) {
        if (playKickSeq) WarriorLookAtCam();
        for (WarriorController* v : captureWarriors) v->WarriorLookAtCam();
        engine::Sequence scene(watch());
        player->ResetTimer();
        float start = 0, appendAt = 0;
        // Counted here, where the capture really happens, so that a landing on another seat's turn counts
        // nothing.
        CountCaptures(*m, *player, captureWarriors);
        // Each victim's steps begin where the previous one's ended, since the returned time
        // becomes the next start.
        for (WarriorController* v : captureWarriors) {
            ++player->totalWarriorCaptured;
            start = AddVictimSteps(scene, v, start, playKickSeq, appendAt);
        }
        // The victim list is captured by value: the scene ends long after this call has returned,
        // when the caller's vector may be gone.
        scene.OnComplete([this, end, captureWarriors, playKickSeq, endTurn] {
            HandOverVictims(end, captureWarriors, playKickSeq, endTurn);
        });
    }
    if (!m->tutorialMatch)
        if (EngagementManager* e = EngagementManager::instance())
            e->LogFirebaseAnalytics(player->isBot ? "Warrior_Capture_DoneByBot"
                                                  : "Warrior_Capture_DoneByUser");
}

void WarriorController::HandOverVictims(CellHandler* end, const std::vector<WarriorController*>& victims,
                                        bool playKickSeq, bool endTurn) {
    if (playKickSeq && nextCellToView) FaceCell(nextCellToView, true, player->isBackwards);
    for (size_t i = 0; i < victims.size(); ++i) {
        WarriorController* v = victims[i];
        // Only the first victim may carry the end of the turn. Passing it to each of them would
        // run the capturer's completion check once per victim.
        const bool first = i == 0 && endTurn;
        if (Dev().smallCaptures) {
            // The loss is counted here because this branch does not go through MoveBackOnCapture,
            // which does its own counting.
            ++v->player->totalWarriorLost;
            v->MoveXStepsBack(this, 6, false, first);
            if (i == 0) player->ShowDialogue(true, QString(), 4);
            v->player->ShowDialogue(false, QString(), 4);
        } else {
            v->MoveBackOnCapture(end, victims, first, this, false);
        }
    }
    player->twiceActive = false;
    player->thriceActive = false;
    player->PickIdleBlendShapeAnimation(0.01f);
}

void WarriorController::MoveBackOnCapture(CellHandler* end,
                                          const std::vector<WarriorController*>& captureWarriors,
                                          bool runOnceOnly, WarriorController* capturingWarrior,
                                          bool isCaptureObstacle) {
    (void)captureWarriors;
    (void)isCaptureObstacle;
    ++player->totalWarriorLost;
    // Recorded before anything changes, so it keeps the cell and route of the capture itself.
    captureData = WarriorCaptureData(true, targetPlayer, currentPath, currentCell);
    const int castle = CastleIndex(currentPath, targetPlayer);
    // A returning warrior keeps its state and falls back only to the raided castle; an Active one
    // goes to None and back to the start of its route.
    const bool returning = state == WarriorState::Tolvane;
    int at = returning && castle >= 0 ? IndexOf(currentPath, currentCell, castle)
                                      : IndexOf(currentPath, currentCell);
    // A cell not found on the route is treated as the start, which makes the walk empty.
    if (at < 0) at = 0;
    int from = 0;
    if (state == WarriorState::Active) SetWarriorToDefaultState(WarriorState::None, 0);
    if (returning) from = std::max(castle, 0);
    // The cells behind the capture cell back to the base or the raided castle. A victim already there walks
    // nowhere: it stays on its cell, and the capturer's move still ends.
    CellPath walk = Slice(currentPath, from, at);
    // Caught at index 4, an Active victim passes 3, 2, 1 and 0 and ends on cell 0. With the castle
    // at 10, a returning one caught at 12 passes 11 and 10. With nothing to walk, home is the cell
    // it already stands on.
    std::ranges::reverse(walk);
    CellHandler* home = walk.empty() ? currentCell : walk.back();
    std::vector<QVector3D> points;
    for (CellHandler* c : walk) points.push_back(c->GetCellPosition());
    // Taken off before the walk and put back by ArriveHome, so the victim belongs to no cell while
    // it is on its way.
    currentCell->RemoveWarriorFromCell(this, false);
    auto arrive = [this, home, runOnceOnly, capturingWarrior, end] {
        ArriveHome(home);
        // Skipped when the capture came from an arrow hit or the landing cell is a POWERUP cell.
        if (runOnceOnly && capturingWarrior && !isHitByArrow && !Is(end, SpecialCellType::POWERUP))
            capturingWarrior->CheckTolvaneComplete(SameCell(end, capturingWarrior->player->endCell));
        engine::Delay(4.5f,
                      [this, capturingWarrior] {
                          PlayStarsOnHeadVFX(false, 0);
                          // Set 4.5 s after arrival, together with the end of the stars, so code
                          // waiting on CaptureComplete must allow for the delay.
                          if (capturingWarrior) capturingWarrior->CaptureComplete = true;
                      },
                      {.owner = watch()});
    };
    if (points.empty()) return arrive();
    // The duration grows with the distance at 0.2 s per cell, so four cells take 0.8 s.
    engine::Path(warrior_tweens::Position(watch(), self()), points, 0.2f * float(points.size()))
        .Ease(engine::Ease::Linear)
        .OnComplete(arrive);
}

// The end of a victim's walk back: on its cell, trails on, and the text of where it is now.
void WarriorController::ArriveHome(CellHandler* home) {
    currentCell = home;
    // Needed here because SetWarriorToDefaultState writes the index only during a rewind or
    // reload.
    if (state == WarriorState::None) warCurrentIndex = 0;
    home->AddWarriorToCell(this, false);
    player->PickIdleBlendShapeAnimation(0.01f);
    if (WarriorSparkleTrail) WarriorSparkleTrail.SetActive(true);
    if (WarriorSparkleTrail2) WarriorSparkleTrail2.SetActive(true);
    const QString text = state == WarriorState::Tolvane ? "LAST\nCHECK\nPT." : "BACK\nHOME";
    player->DisplayInfo(text, infoPosition ? infoPosition.position() : self().position(), warriorId, {},
                        0.75f);
    warrior_sounds::Play(Channel::Extra1, warrior_sounds::kNegativeText);
}

bool WarriorController::CheckStepInfoText() {
    const int change = warCurrentIndex - previousStep;
    if (change == 0) return false;
    // The sign once: a step back reads "-3", not "--3".
    const QString text = (change > 0 ? "+" : "-") + QString::number(std::abs(change));
    player->DisplayStepInfo(text, stepPosition ? stepPosition.position() : self().position(), warriorId, {},
                            1);
    // The next call measures from here. Going from 8 to 12 shows "+4", and a second call without a
    // move returns false and shows nothing.
    previousStep = warCurrentIndex;
    return true;
}

// The bubble is visible only while the dissolve plays. The callback comes last and may be empty.
engine::Sequence WarriorController::PlayReDissolveEffectAfterCapture(const std::function<void()>& callback) {
    engine::Sequence s(watch());
    s.AppendCallback([this] {
        if (BubbleVFX) BubbleVFX.SetActive(true);
    });
    s.Append(Dissolve(true, 0, {}));
    s.AppendCallback([this, callback] {
        if (BubbleVFX) BubbleVFX.SetActive(false);
        if (callback) callback();
    });
    return s;
}

engine::Sequence WarriorController::AfterCapture() {
    engine::Sequence s(watch());
    s.AppendInterval(0.001f);
    s.Append(PlayReDissolveEffectAfterCapture());
    return s;
}
