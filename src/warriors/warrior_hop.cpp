// One hop: the jump, the somersault or spin, the squash on landing and the castle raid.
#include "core/constant_vars.h"
#include "core/engagement_manager.h"
#include "core/event_manager.h"
#include "engine/time/tween.h"
#include "match/board/cell_handler.h"
#include "warriors/warrior_animation.h"
#include "warriors/warrior_controller.h"
#include "warriors/warrior_rules.h"
#include "warriors/warrior_sounds.h"
#include "warriors/warrior_tweens.h"

using namespace warrior_rules;
using warrior_sounds::Channel;

namespace {
constexpr float kTick = 0.0001f;  // "at once" inside a sequence: just after its start
// The raider's celebration lasts this long; it stands this high above the castle court meanwhile, over the
// parapet, so that the walls and towers do not hide it, and takes this long to step up and down.
constexpr float kRaidLength = 3, kRaidStand = 0.24f, kRaidStep = 0.3f;

// Base cells are not excluded here: FaceAfterHop first turns the warrior to the next cell and then
// to the camera, so on a base the camera wins.
bool FacesAhead(const CellHandler* landing) {
    return !Is(landing, CellType::CENTER) && !Is(landing, CellType::TOLVANECENTER) &&
           !Is(landing, CellType::TOLVANE) && !Is(landing, CellType::END);
}

bool HoldsOther(const CellHandler* cell, const WarriorController* self) {
    for (const CellOccupant* o : cell->warriorsInCell)
        if (o != self) return true;
    return false;
}
}  // namespace

// A hop is a somersault when it starts or ends on a fort cell of targetPlayer, lands on a castle,
// or comes from a spring. The answer depends on targetPlayer at the time of the call; BuildHop
// asks before CastleAnimation updates that seat.
bool WarriorController::CheckForFlip(const CellHandler* from, const CellHandler* to, bool isSpring) const {
    for (const CellHandler* fort : player->GetFortCells(targetPlayer))
        if (SameCell(fort, from) || SameCell(fort, to)) return true;
    if (Is(to, CellType::TOLVANE)) return true;
    return isSpring;
}

void WarriorController::FaceCell(const CellHandler* cell, bool animate, bool ignoreBack) {
    if (cell) RotateWarrior(cell->GetCellPosition(), false, animate, ignoreBack);
}

// The warrior's pose while it lands: facing on, or the camera on a base cell.
void WarriorController::FaceAfterHop(const CellHandler* landing, bool ignoreBack) {
    if (FacesAhead(landing)) FaceCell(nextCellToView, false, ignoreBack);
    if (Is(landing, CellType::BASE)) WarriorLookAtCam();
}

// Settles height, length and landing point of one hop, has GetWarriorMoveTween build the motion,
// and closes with OnEveryMove. Because the raid is nested inside the motion, the ground blast and
// squash of a raiding hop come after the celebration. The castle animation has to be built first,
// since its length decides how long the motion lasts.
engine::Sequence WarriorController::BuildHop(CellHandler* from, CellHandler* to, CellHandler* landing,
                                             float base, bool last, bool isRevive, bool isSpring,
                                             const std::vector<WarriorController*>& victims, bool canCapture,
                                             bool homeward) {
    const bool flip = CheckForFlip(from, to, isSpring);
    float power = last ? lastJumpPow : base;
    // A plain step keeps the base power and the last hop uses lastJumpPow; a somersault adds 0.4
    // to either. A spring then overrides the sum with exactly 1.
    if (flip) power += 0.4f;
    if (isSpring) power = 1;
    // A somersault lasts 1 second even on the last hop, a plain last hop 0.75 and a step on the
    // way 0.25. A spring hop is a somersault by CheckForFlip, so it also takes 1.
    const float duration = flip ? 1.0f : last ? 0.75f : 0.25f;
    const bool safeLand = last && Is(to, SpecialCellType::SAFECELL);
    QVector3D at = to->GetCellPosition();
    if (Is(to, SpecialCellType::SPRING)) at += QVector3D(0, 0.2f, 0);
    engine::Sequence castle;
    // A warrior moving backwards crosses the castle without a raid, so the handle stays empty and
    // no pointer to it is passed on.
    const bool raid = Is(to, CellType::TOLVANE) && !player->isBackwards;
    if (raid) castle = CastleAnimation(to, last, canCapture);
    engine::Sequence hop(watch());
    hop.InsertCallback(0, [this, from, to, landing, power, homeward] {
        if (!Is(from, CellType::HOME_SAFE) && homeward) player->PlayHomeDirectionArrows(true);
        // With several possible destinations marked, the first hop to start puts out the markers
        // of those not chosen and keeps the one on the landing cell.
        if (lastCells.size() > 1)
            for (CellHandler* c : lastCells)
                if (!SameCell(c, landing)) c->WarriorLastCellIndicator(false);
        warrior_sounds::Play(
            Channel::Game, power > jumpDefaultPow ? warrior_sounds::kSkipHop : warrior_sounds::kHop, 1, true);
        FaceCell(to, false, false);
    });
    hop.Append(GetWarriorMoveTween(landing, victims, isRevive && last, safeLand, at, power, last, duration,
                                   flip, raid ? &castle : nullptr, canCapture, isSpring));
    hop.AppendCallback([this, to] { OnEveryMove(to); });
    return hop;
}

// Builds the motion in layers: the jump, a somersault or an upright spin joined to it, the raid
// appended after it, and the camera work inserted at fixed times. A plain step on the way gets the
// jump alone. The caller passes isRevive and shouldSafeLand as true only on the last hop.
engine::Sequence WarriorController::GetWarriorMoveTween(CellHandler* end,
                                                        const std::vector<WarriorController*>& warriors,
                                                        bool isRevive, bool shouldSafeLand, QVector3D _pos,
                                                        float jumPow, bool lastJump, float duration,
                                                        bool doFlip, engine::Sequence* extraAnim,
                                                        bool canCaptureEnemy, bool isSpring) {
    (void)warriors;
    WarriorMatch* m = match();
    // Decided while the hop is being built, because the jump needs its end point now. The
    // somersault asks HoldsOther again when it starts.
    const bool shared = lastJump && HoldsOther(end, this);
    if (shared) {
        // The slot is the number of warriors listed in the cell: with one standing there, k is 1.
        // A capture uses its own set of positions.
        const int k = int(end->warriorsInCell.size());
        _pos = canCaptureEnemy ? end->CapturePosition(k) : end->SpreadPosition(k);
    }
    engine::Sequence hop(watch());
    engine::Tween jump = engine::Jump(warrior_tweens::Position(watch(), self()), _pos, jumPow, 1, duration);
    if (shared) jump.Ease(engine::Ease::Linear);
    // The long glow is for ordinary safe cells; castle and HOME_SAFE landings get the call with
    // false.
    const bool longGlow = shouldSafeLand && !Is(end, CellType::TOLVANE) && !Is(end, CellType::HOME_SAFE);
    jump.OnStart([this, longGlow, isSpring] {
        PlayReviveVFXForLongTime(longGlow);
        if (isSpring) PlayOnVoice(VoiceClip("wee"));
    });
    hop.Append(jump);
    // The last hop lasts 0.75 or 1 second, so the neighbours start to make room at 0.5, a quarter
    // of a second or more before the warrior lands.
    if (shared) {
        hop.InsertCallback(0.25f, [this, end] { CellExpandSFX(end); });
        hop.InsertCallback(0.5f, [end, canCaptureEnemy] {
            end->AnimateCellExpand();
            end->MovePawnToMakeSpace(canCaptureEnemy);
        });
    }
    // A warrior hit by an arrow leaves camera and swipe alone. One moving backwards still blocks
    // the swipe but gets no zoom.
    auto zoomAtMe = [this, m] {
        if (isHitByArrow) return;
        m->EnableSwipe(false);
        if (!player->isBackwards)
            m->CamZoomAt(self().position(), _normalZoom, _captureWarriorCamZoomSpeed, true);
    };
    if (doFlip) {
        // One relative turn about X, as long as the jump, so the model ends at the angle it
        // started from.
        engine::Tween somersault = engine::Rotate(warrior_tweens::LocalEuler(watch(), warriorModel),
                                                  {360, 0, 0}, duration, engine::RotateMode::Beyond360)
                                       .Relative();
        somersault.OnStart([this, m, shouldSafeLand, lastJump, canCaptureEnemy, end, zoomAtMe] {
            if (shouldSafeLand)
                engine::Delay(kTick, zoomAtMe, {.owner = watch(), .clock = engine::Timing::Game});
            if (markSpinner) markSpinner.SetActive(false);
            warrior_sounds::Play(Channel::Game, warrior_sounds::kFlipHop);
            if (lastJump && HoldsOther(end, this))
                engine::Delay(0.4f, [end] { end->AnimateCellExpand(); },
                              {.owner = watch(), .clock = engine::Timing::Game});
            // The camera goes to the landing cell and not to the warrior, which is still in the
            // air at the start of the somersault.
            if (lastJump && canCaptureEnemy && !isHitByArrow) {
                m->CamZoomAt(end->GetCellPosition(), _captureWarriorCamZoom, _captureWarriorCamZoomSpeed,
                             true);
                m->SlowMotion(ConstantVars::CAPTURE_SPEED());
            }
        });
        somersault.OnUpdate([this, end] {
            // After a spring the warrior looks four cells past its current one: at index 10 it
            // faces index 14, provided the path has at least 15 cells. Near the end of the path
            // the earlier nextCellToView stays.
            if (isSprung) {
                const int i = GetCellIndexOfPath(currentPath, targetPlayer, currentCell);
                if (i >= 0 && i + 4 < int(currentPath.size())) nextCellToView = currentPath[size_t(i) + 4];
                FaceCell(nextCellToView, false, false);
            }
            if (FacesAhead(end)) FaceCell(nextCellToView, false, false);
        });
        somersault.OnComplete([this, m, end, isRevive, shouldSafeLand] {
            // Hidden when the somersault started, so the spinner does not show during the tumble.
            if (markSpinner) markSpinner.SetActive(true);
            warrior_sounds::Play(Channel::Game, warrior_sounds::kThud);
            FaceAfterHop(end, false);
            if (isRevive) m->PlayHelperText(PowerType::Revive, 0);
            if (shouldSafeLand) warrior_sounds::Play(Channel::Cell, warrior_sounds::kSafeCell);
        });
        hop.Join(somersault);
    } else if (lastJump) {
        if (shouldSafeLand) hop.InsertCallback(kTick, zoomAtMe);
        // The upright variant turns once about Y. Moving backwards gives it zero length, so no
        // turn is seen, yet its completion step with the sounds and final facing is still
        // attached.
        engine::Tween spin =
            engine::Rotate(warrior_tweens::LocalEuler(watch(), warriorModel), {0, 360, 0},
                           player->isBackwards ? 0.0f : duration, engine::RotateMode::Beyond360)
                .Relative();
        spin.OnUpdate([this, end] { FaceAfterHop(end, false); });
        spin.OnComplete([this, end, canCaptureEnemy, shouldSafeLand] {
            // A capturing warrior ends facing the camera; any other ends as FaceAfterHop decides,
            // with ignoreBack set when it moves backwards.
            if (canCaptureEnemy)
                WarriorLookAtCam();
            else
                FaceAfterHop(end, player->isBackwards);
            warrior_sounds::Play(Channel::Game, warrior_sounds::kHop, 1, true);
            if (shouldSafeLand) warrior_sounds::Play(Channel::Cell, warrior_sounds::kSafeCell);
        });
        hop.Join(spin);
    }
    if (extraAnim) {
        // Takes its own handle, since the pointer refers to a local variable of BuildHop.
        engine::Sequence raid = *extraAnim;
        // The animated number is not used. The tween keeps the warrior turned to the camera for as
        // long as the raid runs, and it makes the hop long enough that the turn to the next cell,
        // appended below, waits for the end.
        hop.Append(engine::Value<float>(watch(), 0, 1, raid.Length(),
                                        [this](const float&) { WarriorLookAtCam(true); }));
        // The raid starts at the moment the jump ends, in parallel with the tween above: for a
        // somersault that is at 1 second.
        hop.Insert(duration, raid);
        hop.AppendCallback([this] {
            RotateWarrior(nextCellToView ? nextCellToView->GetCellPosition() : self().position(), false, true,
                          false);
        });
    }
    // One second is also the length BuildHop gives a spring hop. A capture keeps its zoom.
    if (isSpring && !canCaptureEnemy)
        engine::Delay(1, [this, m] { m->ResetCamZoom(_captureWarriorCamZoom, _captureWarriorCamZoomSpeed); },
                      {.owner = watch()});
    // In effect each capture on a last hop qualifies, except one by spring without a revive, and
    // none when hit by an arrow. With both spring and revive the zoom waits until 0.6 seconds into
    // the hop.
    const bool captureCam =
        lastJump && !isHitByArrow && ((canCaptureEnemy && !isSpring) || (isRevive && canCaptureEnemy));
    if (captureCam) {
        hop.InsertCallback(isRevive && isSpring ? 0.6f : kTick, [this, m] {
            m->CamZoomAt(self().position(), _captureWarriorCamZoom, _captureWarriorCamZoomSpeed, false);
            m->SlowMotion(ConstantVars::CAPTURE_SPEED());
        });
    }
    return hop;
}

// Finds the seat whose castle this is, makes it the target at once, while the raid is still being
// built, and lays out the celebration on a timeline of about three seconds. The seat may be
// missing, so each later use of raided and target checks for null.
engine::Sequence WarriorController::CastleAnimation(CellHandler* castle, bool lastHop, bool canCapture) {
    WarriorMatch* m = match();
    WarriorSeat* raided = nullptr;
    for (WarriorSeat* seat : m->activePlayers)
        if (seat && SameCell(seat->tolvaneCell, castle)) raided = seat;
    UpdateTargetPlayer(raided);
    // Read back after the update because targetPlayer need not be the raided seat; both get their
    // portraits changed and reset.
    WarriorSeat* target = targetPlayer;
    engine::Sequence raid(watch());
    raid.InsertCallback(kTick, [target, raided] {
        if (target) target->PlayPortrait("warriorAngry_Full");
        if (raided) raided->PlayPortrait("warriorLaugh_Full");
    });
    raid.Insert(kTick, PlayTolvaneDoneVFX(0, kRaidLength, true));
    const float c = kTick;
    // Moves the model inside the warrior, so the warrior's own position on the board stays put. It
    // is up after 0.3 seconds, starts down at 2.7 and is back at zero at 3, each plus one tick.
    raid.Insert(c, engine::To(warrior_tweens::LocalPosition(watch(), warriorModel),
                              QVector3D(0, kRaidStand, 0), kRaidStep)
                       .Ease(engine::Ease::OutBack));
    raid.Insert(c + kRaidLength - kRaidStep,
                engine::To(warrior_tweens::LocalPosition(watch(), warriorModel), QVector3D(), kRaidStep)
                    .Ease(engine::Ease::InQuad));
    // A warrior that only passes through is listed in the castle cell for the celebration and
    // taken out 3.5 seconds after the raid completes.
    if (!lastHop) {
        raid.InsertCallback(c + 0.01f, [this, castle] { castle->AddWarriorToCell(this, false); });
        raid.OnComplete([this, castle] {
            engine::Delay(3.5f, [this, castle] { castle->RemoveWarriorFromCell(this, false); },
                          {.owner = watch()});
        });
    }
    raid.InsertCallback(c + kTick, [this, m] {
        m->CamZoomAt(self().position(), _captureWarriorCamZoom, _captureWarriorCamZoomSpeed, false);
    });
    // The times count from the start of the raid, so the order of these inserts does not matter:
    // the stomp text at 0.8 comes before the voice at 0.9.
    raid.InsertCallback(c + 0.9f, [this] { PlayOnVoice(VoiceClip("yes")); });
    raid.InsertCallback(c + 0.8f, [] { EventManager::StompEffectTextAnimEventCaller(); });
    raid.InsertCallback(c + 0.00001f, [this] { PlayCoinShowerVFX(true); });
    raid.InsertCallback(c + 2, [this] { PlayCoinShowerVFX(false); });
    raid.InsertCallback(c, [raided] {
        if (raided) raided->FadeUIDetails(true);
    });
    raid.InsertCallback(c + 2,
                        [] { warrior_sounds::Play(Channel::Extra1, warrior_sounds::kCheckpointBell, 0.5f); });
    raid.InsertCallback(c + 2, [this, raided] {
        if (raided)
            raided->DisplayInfo(checkpoint, infoPosition ? infoPosition.position() : self().position(),
                                warriorId, overrideInfoOffest, 0.75f);
    });
    raid.AppendCallback([this, m, raided, target, canCapture] {
        if (raided) raided->PickIdleBlendShapeAnimation(0.01f);
        if (target) target->PickIdleBlendShapeAnimation(0.01f);
        // When a capture follows, the zoom is left on for it.
        if (!canCapture) m->ResetCamZoom(_captureWarriorCamZoom, _captureWarriorCamZoomSpeed);
    });
    return raid;
}

// Runs as the last step of each hop. The castle check compares with targetPlayer, which
// CastleAnimation has already set to the raided seat on a raiding hop.
void WarriorController::OnEveryMove(CellHandler* cell) {
    if (targetPlayer && SameCell(cell, targetPlayer->tolvaneCell)) OnTolvane();
    cell->PlayGroundBlast();
    cell->AnimateCell();
    Squash();
}

// The body squashes down and back on every landing; a new landing cuts a running squash short.
void WarriorController::Squash() {
    engine::KillTweens("wScale");
    engine::Node3D body = warriorAnimation ? warriorAnimation->body() : warriorTransform;
    if (!body) return;
    // A squash cut short can leave the body at any height, so the full scale of 1.3 is restored
    // before the new one starts.
    body.SetLocalScale({1.3f, 1.3f, 1.3f});
    // Only the Y axis moves, to endScaleVal and back in two loops, so the whole squash takes twice
    // scaleAnimDur.
    engine::To(engine::AxisOf(warrior_tweens::LocalScale(watch(), body), engine::Axis::Y), endScaleVal,
               scaleAnimDur)
        .Ease(engine::Ease::OutQuad)
        .Loops(2, engine::Loop::Yoyo)
        .Id("wScale")
        .OnComplete([body] {
            body.SetLocalScale({1.3f, 1.3f, 1.3f});
        });
}

void WarriorController::OnTolvane() {
    WarriorMatch* m = match();
    if (!player->isBot && !m->tutorialMatch)
        if (EngagementManager* e = EngagementManager::instance())
            e->LogFirebaseAnalytics("Castle_Tolvane_DoneByUser");
    // IsValidMove relies on this state to look for the warrior's cell from the castle onwards.
    state = WarriorState::Tolvane;
    PlayTolvaneVFX(true);
}
