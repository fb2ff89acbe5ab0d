// The end of every move, and a warrior's exit from the board when it reaches home.
#include "core/engagement_manager.h"
#include "core/event_manager.h"
#include "engine/time/tween.h"
#include "match/board/cell_handler.h"
#include "warriors/warrior_controller.h"
#include "warriors/warrior_rules.h"
#include "warriors/warrior_sounds.h"
#include "warriors/warrior_tweens.h"

using namespace warrior_rules;
using warrior_sounds::Channel;

// Turns the flags left by the move into one wait, then either starts the exit or hands the turn
// over. A release waits landinStripAnimationdelayForRelease plus the strip sequence, a raid waits
// 0.0001 plus the same sequence, and a bulldoze adds its banner on top. With none of them the
// total is 0 and the hand-over runs inside this call. When isTolvaneComplete is set, the turn
// passes only once the sequence built by GoHeaven has completed.
void WarriorController::CheckTolvaneComplete(bool isTolvaneComplete) {
    WarriorMatch* m = match();
    float releaseWait = 0, wait = 0, raidWait = 0;
    if (warriorReleased) {
        releaseWait = landinStripAnimationdelayForRelease;
        engine::Delay(releaseWait, [this] { PathIndicatorOnWarriorUnlocked(); }, {.owner = watch()});
        wait = totalLandinStripAnimationSeqDuration;
        warriorReleased = false;
    }
    if (isTolvaned) {
        raidWait = 0.0001f;
        engine::Delay(raidWait, [this] { PathIndicatorOnTolvane(); }, {.owner = watch()});
        // Assigned, not added: a move that both releases and raids counts the strip sequence once.
        wait = totalLandinStripAnimationSeqDuration;
        engine::Delay(wait, [this] { player->ShowDialogue(false, "Back to home", 1.5f); },
                      {.owner = watch()});
    }
    if (player->isBulldoze) {
        m->PlayHelperText(PowerType::Bulldoze, 0);
        player->isBulldoze = player->isBulldozeSpring = false;
        wait += m->helperTextDuration();
    }
    const float total = releaseWait + raidWait + wait;
    auto finish = [this, isTolvaneComplete] {
        WarriorMatch* match = WarriorMatch::instance;
        if (isTolvaneComplete) {
            // The seat is looked up when the callback runs, about three seconds later, and not
            // when the exit starts. It may be null by then, hence the check.
            OnTolvaneComplete([match] {
                if (WarriorSeat* current = match->currentPlayer()) current->OnWarriorMoveComplete(false);
            });
            return;
        }
        auto handOver = [match] {
            if (WarriorSeat* current = match->currentPlayer()) current->OnWarriorMoveComplete(false);
        };
        if (match->isBonusLevel)
            engine::Delay(2, handOver, {.owner = watch()});
        else
            handOver();
    };
    // Cleared before the wait starts, so the next call does not play the raid's indicator and
    // dialogue again.
    isTolvaned = false;
    if (total <= 0) return finish();
    engine::Delay(total, finish, {.owner = watch()});
}

void WarriorController::OnTolvaneComplete(const std::function<void()>& callback) {
    // A 6 leaves thriceCount as it is; any other roll uses one up.
    if (player->thriceActive && playerDiceValue != 6) --player->thriceCount;
    state = WarriorState::TolvaneDone;
    player->canReDice = true;
    player->OnTolvaneComplete();
    WarriorLookAtCam();
    GoHeaven(0, 3, callback);
}

// Everything that shows on or around the warrior goes dark as it leaves.
void WarriorController::SwitchOffForExit() {
    // The list holds the addresses of the node handles, so the test on *fx skips an effect that
    // was never set.
    for (engine::Node3D* fx :
         {&WarriorSparkleTrail, &WarriorSparkleTrail2, &activeWarriorMark, &markSpinner, &_shieldParent,
          &healVfx, &ExclamVfxEffect, &freezeIce, &ConfuseVfxEffect, &starsOnHeadVfxEffect})
        if (*fx) fx->SetActive(false);
    PlayRestrictedVFX(false, false);
    StopRestrictedVFXCountdown();
    if (RestrictedVfxEffect) RestrictedVfxEffect.SetActive(false);
}

// Builds the exit as one sequence in which nearly everything is inserted at a fixed time from the
// start; the delay argument is ignored. The warrior rises and spins for the whole duration, and
// the completion step frees the cell, hands over through the callback and hides the warrior.
engine::Sequence WarriorController::GoHeaven(float delay, float duration,
                                             const std::function<void()>& callback) {
    (void)delay;
    WarriorMatch* m = match();
    player->ResetTimer();
    if (player->twiceActive) player->twoMovesPowerEnable = true;
    warrior_sounds::Play(Channel::Ui, warrior_sounds::kCrown);
    SwitchOffForExit();
    const std::vector<WarriorSeat*> others = m->GetOtherPlayers(player->userId);
    // Taken before the rise, because the position changes during it. The warrior climbs 3 above
    // this point and the firework appears 4.5 above it, so 1.5 over the top of the climb.
    const QVector3D startAt = self().position();
    engine::Sequence exit(watch());
    exit.InsertCallback(0.1f, [m] { m->DisableEnableUIOnCapture(false); });
    exit.Insert(0, PlayTolvaneDoneVFX(0, duration, true));
    exit.Insert(
        0, engine::To(warrior_tweens::Position(watch(), self()), startAt + QVector3D(0, 3, 0), duration));
    exit.InsertCallback(0, [this, m, others, duration] {
        player->PlayPortrait("warriorLaugh_Full");
        for (WarriorSeat* s : others) s->PlayPortrait("warriorSad_Full");
        m->CamZoomAt(self().position(), _warriorGoHeavenCamZoom, duration, false);
    });
    // 720 is two full turns about X, added to the angle the model has when the spin starts.
    engine::Tween spin = engine::Rotate(warrior_tweens::LocalEuler(watch(), warriorModel), {720, 0, 0},
                                        duration, engine::RotateMode::Beyond360)
                             .Relative();
    spin.OnStart([this] {
        if (activeWarriorMark) activeWarriorMark.SetActive(false);
        for (engine::Node3D* fx : {&healVfx, &levelUpVfx, &superUpVfx})
            if (*fx) fx->SetActive(false);
    });
    exit.Insert(0, spin);
    exit.InsertCallback(0.7f, [] { EventManager::GoHeavenTextAnimEventCaller(); });
    exit.InsertCallback(1.7f, [this] { PlayOnVoice(VoiceClip("yes")); });
    warrior_sounds::Play(Channel::Game, warrior_sounds::kFirecrackerWhistle);
    // Runs on its own timer of animDelay, outside the exit sequence, so it does not lengthen the
    // exit.
    engine::Delay(animDelay,
                  [this, startAt] {
                      warrior_sounds::Play(Channel::Firecracker, warrior_sounds::kFirecrackerWhistle);
                      match()->SpawnGoHeavenVfx(*player, startAt + QVector3D(0, 4.5f, 0));
                  },
                  {.owner = watch()});
    exit.OnComplete([this, m, others, callback] {
        // The warrior leaves its cell before the callback passes the turn on, so whatever the
        // callback starts already finds the cell without it. The warrior itself is hidden only
        // afterwards.
        if (currentCell) currentCell->RemoveWarriorFromCell(this, false);
        engine::Delay(0.0001f,
                      [this, m] { m->ResetCamZoom(_warriorGoHeavenCamZoom, _captureWarriorCamZoomSpeed); },
                      {.owner = watch()});
        if (callback) callback();
        player->PickIdleBlendShapeAnimation(0.01f);
        for (WarriorSeat* s : others) s->PickIdleBlendShapeAnimation(0.01f);
        if (warriorTransform) warriorTransform.SetActive(false);
        warrior_sounds::Play(Channel::Game, warrior_sounds::kFlipHop);
        if (!player->isBot && !m->tutorialMatch)
            if (EngagementManager* e = EngagementManager::instance())
                e->LogFirebaseAnalytics("Go_To_Heaven_DoneByUser");
    });
    return exit;
}
