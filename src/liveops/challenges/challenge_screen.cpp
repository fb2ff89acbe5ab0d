/*
 * Shows a challenge run as a climb and turns its state into movement, sound and payment. Start
 * fills the texts, subscribes to the run's events and places the climber, and after a short wait
 * CheckOrComplete either finishes the run or asks it to check its progress. The events then lead
 * to a climb, a failure or simply working buttons. currentLedge says where the climber stands and
 * climbsLeft how many jumps are still to land, while ended lets just one of success and failure
 * play out.
 */
#include "liveops/challenges/challenge_screen.h"

#include "core/audio_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/ease.h"
#include "engine/time/tween.h"
#include "liveops/live_ops_context.h"
#include "liveops/reward_manager.h"
#include "liveops/timed/popup_fade.h"
#include "liveops/timed/timed_reward.h"
#include "shell/profile/profile_tables.h"
#include "shell/signin/shine.h"
#include "shell/ui_tweens.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(ChallengeScreen);

namespace {

constexpr const char* needleId = "ClockNeedle";

}  // namespace

QString ChallengeDescription(const ChallengeBase& run) {
    // The Rudid run is two hours long by its rules; the text says so with no-break spaces around the 2.
    if (run.challengeType == ChallengeType::Rudid)
        return QStringLiteral("Win %1 battles in\u00A02\u00A0hours!").arg(run.Target());
    // A target of 5 and a duration of 24 give "Win 5 battles in a row in 24 hours!".
    return QStringLiteral("Win %1 battles in a row in %2 hours!").arg(run.Target()).arg(run.durationHours);
}

QString ChallengeDialogue(ChallengeType type, int winsLeft) {
    if (type == ChallengeType::Rudid)
        return winsLeft == 1 ? QStringLiteral("I need %1<br>more win").arg(winsLeft)
                             : QStringLiteral("I need %1<br>more wins").arg(winsLeft);
    return winsLeft == 1 ? QStringLiteral("I need %1 more win").arg(winsLeft)
                         : QStringLiteral("I need %1 more<br>consecutive wins").arg(winsLeft);
}

ChallengeBase* ChallengeScreen::challenge() const {
    auto* live = LiveChallenges::instance();
    if (!live) return nullptr;
    // Any kind but "Streak" means the Rudid run, and rudid() must keep to the same rule. The
    // pointer leads into LiveChallenges itself, so it is fetched anew for each use and not kept.
    if (kind.get() == "Streak") return &live->streakChallenge;
    return &live->rudidChallenge;
}

bool ChallengeScreen::rudid() const {
    return kind.get() != "Streak";
}

void ChallengeScreen::Start() {
    ChallengeBase* run = challenge();
    if (!run) return;
    if (auto* audio = AudioController::con())
        audio->PlayClipOnExtraSource(engine::LoadClip(challengeScreenSFX->toStdString()), false, 1);
    backBtn.RemoveAllListeners();
    backBtn.AddListener([this] { GoBackScreen(); }, watch());
    for (const engine::Button& talker : {iconBtn, goldBtn}) {
        talker.RemoveAllListeners();
        talker.AddListener([this] { DisplayDialogue(); }, watch());
        // The emblem and the chest answer taps once ShowReady runs or the last climb has landed.
        talker.SetInteractable(false);
    }
    // One ledge more than the target, since ledge 0 stands for no wins: a target of 5 needs ledges
    // 0 to 5.
    stair.Set("ledges", run->Target() + 1);
    stair.Set("reached", run->Credited());
    description.SetText(ChallengeDescription(*run));
    dialogueText.SetText(ChallengeDialogue(run->challengeType, run->WinsToGo()));
    const QString avatar = liveops::RunTimeData()._avatarId;
    profileImage.SetSource(profile::Sprites().GetAvatar(avatar));
    profileGender = profile::Sprites().GetAvatarGender(avatar);
    // Must come before the opening below, whose delayed progress check is answered through these
    // events.
    Subscribe(true);
    if (!rudid())
        shineImage.TweenRotation(-180, shineAnimDuration)
            .Ease(engine::Ease::Linear)
            .Loops(engine::kForever, engine::Loop::Incremental)
            .RealTime();
    // The way back stays hidden until the opening has settled, so the player does not leave in the
    // middle of a climb.
    backBtn.SetActive(false);
    // A failure shown before leaves no trace on the next opening.
    engine::Delay(0.5f,
                  [this] {
                      lightning.SetActive(false);
                      dissolveMat.Set("_FadeAmount", 0);
                  },
                  {.owner = watch()});
    // The flag belongs to the run and not to this screen, so the jump from the waiting place is
    // shown once per run.
    if (run->isInitialAnimPlayed())
        OpenAgain(*run);
    else
        OpenFirstTime(*run);
    if (auto* hub = UserInterface::instance())
        rudid() ? hub->StartRudidChallengeTime() : hub->StartStreakChallengeTime();
    ShowTime();
    moveIcon.SetActive(true);
    // The Rudid clock ticks from the first opening; the Streak clock once a date has been asked for again.
    if (rudid()) StartClockNeedle();
    liveops::LoopTimerSound(watch(), timerSfx);
    signin::StartButtonShine(watch(), shineMat, "ChallengeShine");
}

void ChallengeScreen::OnDestroy() {
    Subscribe(false);
    liveops::StopTimerSound();
}

void ChallengeScreen::Subscribe(bool on) {
    ChallengeBase* run = challenge();
    auto* live = LiveChallenges::instance();
    // When LiveChallenges is already gone at the end, its events went with it and there is nothing
    // to take back.
    if (!run || !live) return;
    if (on) {
        run->onChallengeNoProgress.Subscribe(this, &ChallengeScreen::ChallengeNoProgress);
        run->onChallengeProgress.Subscribe(this, &ChallengeScreen::PlayClimbAnim);
        run->onChallengeFail.Subscribe(this, &ChallengeScreen::PlayFailAnim);
        live->ticked.Subscribe(this, &ChallengeScreen::ShowTime);
        return;
    }
    // Each pair here must match one subscribed above; one left out would keep calling a destroyed
    // screen.
    run->onChallengeNoProgress.Unsubscribe(this, &ChallengeScreen::ChallengeNoProgress);
    run->onChallengeProgress.Unsubscribe(this, &ChallengeScreen::PlayClimbAnim);
    run->onChallengeFail.Unsubscribe(this, &ChallengeScreen::PlayFailAnim);
    live->ticked.Unsubscribe(this, &ChallengeScreen::ShowTime);
}

// Back during a run: the climber stands on its ledge at once and the new wins are looked for.
void ChallengeScreen::OpenAgain(ChallengeBase& run) {
    if (!rudid()) SetCountDown();
    PlaceOn(run.Credited());
    const bool atTop = run.Credited() >= run.Target();
    // At the top there is no climb to prepare for, so the finish follows sooner.
    engine::Delay(atTop ? 0.2f : 0.5f, [this] { CheckOrComplete(); }, {.owner = watch()});
}

// The first opening of a run: the climber waits beside the stair, jumps onto the lowest ledge and then
// stands where the credited wins put it.
void ChallengeScreen::OpenFirstTime(ChallengeBase& run) {
    currentLedge = 0;
    moveIcon.SetPosition(stair.canvasMin() + QVector2D(stair.Get("waitingPoint").toPointF()));
    moveIcon.SetLocalScale(LedgeScale(0));
    // With the default climb of half a second the jump starts at 0.5 s and lands at 1.0 s, before
    // the placing at 1.5 s. A climbAnimDuration above one second would make the two overlap.
    engine::Delay(0.5f, [this] { JumpTo(0, [this] { ShowReady(); }); }, {.owner = watch()});
    engine::Delay(1.5f,
                  [this] {
                      // Sets currentLedge to the credited wins before the check, so that a climb
                      // starts from there and not from ledge 0.
                      if (ChallengeBase* live = challenge()) PlaceOn(live->Credited());
                      CheckOrComplete();
                  },
                  {.owner = watch()});
    // Set at once and not on landing: a player who leaves during the jump gets the plain opening
    // next time.
    run.setIsInitialAnimPlayed(true);
}

void ChallengeScreen::CheckOrComplete() {
    ChallengeBase* run = challenge();
    if (!run) return;
    // A run already at its target has no wins left to look for, so it goes straight to the reward.
    if (run->Credited() >= run->Target()) return ChallengeComplete();
    run->CheckProgress();
}

QVector2D ChallengeScreen::LedgePoint(int ledge) const {
    // A ledge outside the list gives an empty value and so the point (0, 0), which is the stair's
    // bottom-left corner.
    const QVariant point = stair.Get("ledgePoints").toList().value(ledge);
    const QPointF local = point.toPointF();
    // The stair reports its ledges from its bottom-left, y up, in canvas units.
    return stair.canvasMin() + QVector2D(float(local.x()), float(local.y()));
}

// The climber shrinks a little with every ledge, as if further away.
float ChallengeScreen::LedgeScale(int ledge) const {
    // Five percent of the first size goes with each ledge: from a size of 1, ledge 4 gives 0.8. At
    // ledge 20 nothing would be left, so a stair has to stay below that.
    return moveIconInitialScale * (1 - 0.05f * float(ledge));
}

void ChallengeScreen::PlaceOn(int ledge) {
    // Moves the record together with the picture; PlayClimbAnim counts its jumps from this number.
    currentLedge = ledge;
    moveIcon.SetPosition(LedgePoint(ledge));
    moveIcon.SetLocalScale(LedgeScale(ledge));
}

void ChallengeScreen::JumpTo(int ledge, std::function<void()> landed) {
    PlayClip(climpClip);
    moveIcon.TweenScale(LedgeScale(ledge), climbAnimDuration).Ease(engine::Ease::InOutSine).RealTime();
    moveIcon.TweenJump(LedgePoint(ledge), 100, 1, climbAnimDuration)
        .Ease(engine::Ease::InOutSine)
        .RealTime()
        .OnComplete([this, ledge, landed = std::move(landed)] {
            // The ledge changes on landing and before the callback, so whatever the callback
            // starts already sees the new place. Until then currentLedge still names the ledge
            // left behind.
            currentLedge = ledge;
            landed();
        });
}

void ChallengeScreen::ShowTime() {
    if (ChallengeBase* run = challenge()) challengeTimeText.SetText(run->ScreenTimerText());
}

void ChallengeScreen::ShowReady() {
    backBtn.SetActive(true);
    iconBtn.SetInteractable(true);
    goldBtn.SetInteractable(true);
}

void ChallengeScreen::ChallengeNoProgress() {
    ShowReady();
}

void ChallengeScreen::DisplayDialogue() {
    // A second tap starts the bubble again from clear. Without the kill, the earlier sequence
    // would go on fading it and switch it off too soon.
    tweenSeq.Kill();
    dialogueCanvas.SetGroupAlpha(0);
    dialogueCanvas.SetActive(true);
    const auto alpha = shell::GroupAlpha(watch(), dialogueCanvas);
    tweenSeq = engine::Sequence(watch());
    tweenSeq.Append(engine::To(alpha, 1.0f, 0.5f))
        .AppendInterval(2.5f)
        .Append(engine::To(alpha, 0.0f, 0.5f))
        .AppendCallback([canvas = dialogueCanvas] { canvas.SetActive(false); })
        .RealTime();
}

// The needle turns a quarter every second, on and on.
void ChallengeScreen::StartClockNeedle() {
    // The needle can be started again, so the old turn is ended first; two endless turns would
    // pull at the same rotation.
    engine::KillTweens(needleId);
    clockNeedle.TweenRotation(clockNeedle.localRotation() - 90, 1)
        .Ease(engine::EaseFromName(clockNeedleEase->toStdString()).value_or(engine::Ease::OutBack))
        .Loops(engine::kForever, engine::Loop::Incremental)
        .RealTime()
        .Id(needleId);
}

// A later opening of a Streak run asks for a fresh date before the clock ticks.
void ChallengeScreen::SetCountDown() {
    liveops::RequestServerDate([owner = watch(), this] {
        // The answer may come after the screen has gone, so the owner is tested before this object
        // is touched.
        if (owner) StartClockNeedle();
    });
}

void ChallengeScreen::PlayClimbAnim() {
    ChallengeBase* run = challenge();
    if (!run) return;
    const int target = run->Credited();
    // From ledge 2 with 4 credited wins two jumps are left: Climb(3) at once and Climb(4) one
    // spacing later, by default 0.8 s for the streak and 1.4 s for Rudid. The spacing must stay
    // longer than climbAnimDuration, or a jump would start before the last one has landed.
    climbsLeft = target - currentLedge;
    // The Rudid climbs are spaced wider than the streak's.
    const float spacing = rudid() ? climbAnimDelay * 1.75f : climbAnimDelay;
    for (int step = 0; currentLedge + step < target; ++step) {
        // currentLedge holds still during this loop, since it changes when a jump lands. The
        // logged number is the ledge being left.
        const int leaves = currentLedge + step;
        liveops::LogEvent(rudid() ? QStringLiteral("DC_%1st_battlewon").arg(leaves)
                                  : QStringLiteral("MT_%1st_Streak_battlewon").arg(leaves));
        engine::Delay(float(step) * spacing, [this, next = leaves + 1] { Climb(next); }, {.owner = watch()});
    }
}

void ChallengeScreen::Climb(int next) {
    JumpTo(next, [this, next] {
        --climbsLeft;
        // The stair marks a ledge as reached when the climber lands on it, not when the jump
        // begins.
        stair.Set("reached", next);
        ChallengeBase* run = challenge();
        const bool top = run && next >= run->Target();
        if (rudid()) PlayClip(arrowHitClip);
        if (top) {
            if (!rudid()) PlayClip(climpCompleteClip);
            // Leaves before the buttons are switched on: at the top the way on is through the
            // reward.
            return ChallengeComplete();
        }
        // Landings in the middle of a longer climb leave the buttons off; the last one switches
        // them on.
        if (climbsLeft > 0) return;
        iconBtn.SetInteractable(true);
        goldBtn.SetInteractable(true);
        engine::Delay(climbAnimDuration, [this] { backBtn.SetActive(true); }, {.owner = watch()});
    });
}

void ChallengeScreen::PlayFailAnim() {
    // The flag is shared with ChallengeComplete, so a failure reported twice, or after a success,
    // does nothing more.
    if (std::exchange(ended, true)) return;
    engine::Delay(0.5f,
                  [this] {
                      lightning.SetActive(true);
                      PlayClip(lightningClip);
                      // The climber burns away.
                      engine::Property<float> fade{
                          watch(), dissolveMat.object(),
                          [mat = dissolveMat] { return mat.GetFloat("_FadeAmount"); },
                          [mat = dissolveMat](const float& v) {
                              if (mat) mat.Set("_FadeAmount", v);
                          }};
                      // The fade starts with the lightning at 0.5 s and is done at 1.0 s, a second
                      // before the popup comes up.
                      engine::To(fade, 1.0f, 0.5f).RealTime();
                  },
                  {.owner = watch()});
    engine::Delay(0.8f,
                  [this] {
                      // An avatar with neither gender burns without a scream.
                      if (profileGender == ProfileImageGender::Male) PlayClip(maleScream);
                      if (profileGender == ProfileImageGender::Female) PlayClip(femaleScream);
                  },
                  {.owner = watch()});
    const ScreenNames popup =
        rudid() ? ScreenNames::RudidChallengeFailPopup : ScreenNames::StreakChallengeFailPopup;
    // Owned by this screen, so no failure popup turns up over another screen when the player has
    // left in the meantime.
    engine::Delay(2,
                  [popup] {
                      if (auto* hub = UserInterface::instance()) hub->ShowPopup(popup, {}, true);
                  },
                  {.owner = watch()});
}

void ChallengeScreen::ChallengeComplete() {
    if (std::exchange(ended, true)) return;
    ChallengeBase* run = challenge();
    if (!run) return;
    const RewardSource source = rudid() ? RewardSource::RudidChallenge : RewardSource::StreakChallenge;
    // The reward is credited and saved at once, so that a stop in the next second loses nothing; the
    // chest and the reset follow a second later from the game, not from this screen, which the chest
    // replaces.
    if (auto* rewards = RewardManager::instance()) rewards->SetRewardCounts(source, 0);
    // Source and type are copied into the callback because it may run after this screen is gone;
    // it must not use any member here. The chest is given before the reset.
    engine::Delay(1,
                  [source, type = run->challengeType] {
                      if (auto* rewards = RewardManager::instance()) rewards->GiveReward(source, 0);
                      if (auto* live = LiveChallenges::instance()) {
                          if (type == ChallengeType::Rudid)
                              live->rudidChallenge.ResetChallenge();
                          else
                              live->streakChallenge.ResetChallenge();
                      }
                  },
                  {.owner = engine::ApplicationOwner()});
}

void ChallengeScreen::PlayClip(const engine::Tuned<QString>& clip) const {
    liveops::PlayEffect(clip);
}
