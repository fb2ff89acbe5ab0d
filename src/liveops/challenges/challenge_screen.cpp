#include "liveops/challenges/challenge_screen.h"

#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "liveops/live_ops_context.h"
#include "liveops/reward_manager.h"
#include "liveops/timed/popup_fade.h"
#include "shell/profile/profile_tables.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(ChallengeScreen);
ENGINE_BEHAVIOUR(ChallengeFailPopup);

QString ChallengeDescription(const ChallengeBase& run) {
    // The Rudid run is two hours long by its rules; the text says so with no-break spaces around the 2.
    if (run.challengeType == ChallengeType::Rudid)
        return QStringLiteral("Win %1 battles in\u00A02\u00A0hours!").arg(run.Target());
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
    if (kind.get() == "Streak") return &live->streakChallenge;
    return &live->rudidChallenge;
}

void ChallengeScreen::Start() {
    ChallengeBase* run = challenge();
    if (!run) return;
    backBtn.RemoveAllListeners();
    backBtn.AddListener([this] { GoBackScreen(); }, watch());
    stair.Set("ledges", run->Target() + 1);
    stair.Set("reached", run->Credited());
    if (auto* hub = UserInterface::instance())
        run->challengeType == ChallengeType::Rudid ? hub->StartRudidChallengeTime()
                                                   : hub->StartStreakChallengeTime();
    description.SetText(ChallengeDescription(*run));
    dialogueText.SetText(ChallengeDialogue(run->challengeType, run->WinsToGo()));
    lightning.SetActive(false);
    const QString avatar = liveops::RunTimeData()._avatarId;
    profileImage.SetSource(profile::Sprites().GetAvatar(avatar));
    profileGender = profile::Sprites().GetAvatarGender(avatar);
    run->onChallengeNoProgress.Subscribe(this, &ChallengeScreen::ChallengeNoProgress);
    run->onChallengeProgress.Subscribe(this, &ChallengeScreen::PlayClimbAnim);
    run->onChallengeFail.Subscribe(this, &ChallengeScreen::PlayFailAnim);
    if (auto* live = LiveChallenges::instance()) live->ticked.Subscribe(this, &ChallengeScreen::ShowTime);
    backBtn.SetActive(false);
    PlaceOn(run->Credited());
    ShowTime();
    engine::Delay(run->Credited() >= run->Target() ? 0.2f : 0.5f,
                  [this] {
                      ChallengeBase* live = challenge();
                      if (!live) return;
                      if (live->Credited() >= live->Target()) return ChallengeComplete();
                      live->CheckProgress();
                  },
                  {.owner = watch()});
}

void ChallengeScreen::OnDestroy() {
    if (ChallengeBase* run = challenge()) {
        run->onChallengeNoProgress.Unsubscribe(this, &ChallengeScreen::ChallengeNoProgress);
        run->onChallengeProgress.Unsubscribe(this, &ChallengeScreen::PlayClimbAnim);
        run->onChallengeFail.Unsubscribe(this, &ChallengeScreen::PlayFailAnim);
    }
    if (auto* live = LiveChallenges::instance()) live->ticked.Unsubscribe(this, &ChallengeScreen::ShowTime);
}

QVector2D ChallengeScreen::LedgePoint(int ledge) const {
    const QVariant point = stair.Get("ledgePoints").toList().value(ledge);
    const QPointF local = point.toPointF();
    // The stair reports its ledges from its bottom-left, y up, in canvas units.
    return stair.canvasMin() + QVector2D(float(local.x()), float(local.y()));
}

void ChallengeScreen::PlaceOn(int ledge) {
    currentLedge = ledge;
    moveIcon.SetPosition(LedgePoint(ledge));
    moveIcon.SetLocalScale(1 - 0.05f * float(ledge));
}

void ChallengeScreen::ShowTime() {
    if (ChallengeBase* run = challenge()) challengeTimeText.SetText(run->ScreenTimerText());
}

void ChallengeScreen::ShowReady() {
    backBtn.SetActive(true);
}

void ChallengeScreen::ChallengeNoProgress() {
    ShowReady();
}

void ChallengeScreen::PlayClimbAnim() {
    ChallengeBase* run = challenge();
    if (!run) return;
    const int target = run->Credited();
    climbsLeft = target - currentLedge;
    const bool rudid = run->challengeType == ChallengeType::Rudid;
    // The Rudid climbs are spaced wider than the streak's.
    const float spacing = rudid ? climbAnimDelay * 1.75f : climbAnimDelay;
    for (int step = 0; currentLedge + step < target; ++step) {
        const int leaves = currentLedge + step;
        liveops::LogEvent(rudid ? QStringLiteral("DC_%1st_battlewon").arg(leaves)
                                : QStringLiteral("MT_%1st_Streak_battlewon").arg(leaves));
        engine::Delay(float(step) * spacing,
                      [this, next = currentLedge + step + 1] {
                          PlayClip(climpClip);
                          moveIcon.TweenJump(LedgePoint(next), 100, 1, climbAnimDuration)
                              .Ease(engine::Ease::InOutSine)
                              .RealTime();
                          moveIcon.TweenScale(1 - 0.05f * float(next), climbAnimDuration).RealTime();
                          engine::Delay(climbAnimDuration,
                                        [this, next] {
                                            currentLedge = next;
                                            --climbsLeft;
                                            PlayClip(arrowHitClip);
                                            stair.Set("reached", next);
                                            ChallengeBase* live = challenge();
                                            if (live && next >= live->Target()) return ChallengeComplete();
                                            if (climbsLeft == 0) ShowReady();
                                        },
                                        {.owner = watch()});
                      },
                      {.owner = watch()});
    }
}

void ChallengeScreen::PlayFailAnim() {
    if (std::exchange(ended, true)) return;
    engine::Delay(0.5f,
                  [this] {
                      lightning.SetActive(true);
                      PlayClip(lightningClip);
                      moveIcon.TweenAlpha(0, 0.5f).Delay(0.5f).RealTime();
                  },
                  {.owner = watch()});
    engine::Delay(0.8f,
                  [this] {
                      if (profileGender == ProfileImageGender::Male) PlayClip(maleScream);
                      if (profileGender == ProfileImageGender::Female) PlayClip(femaleScream);
                  },
                  {.owner = watch()});
    const ScreenNames popup = challenge() && challenge()->challengeType == ChallengeType::Streak
                                  ? ScreenNames::StreakChallengeFailPopup
                                  : ScreenNames::RudidChallengeFailPopup;
    engine::Delay(2.5f,
                  [popup] {
                      if (auto* hub = UserInterface::instance()) hub->ShowPopup(popup, {}, true);
                  },
                  {.owner = watch()});
}

void ChallengeScreen::ChallengeComplete() {
    if (std::exchange(ended, true)) return;
    ChallengeBase* run = challenge();
    if (!run) return;
    const RewardSource source = run->challengeType == ChallengeType::Rudid ? RewardSource::RudidChallenge
                                                                           : RewardSource::StreakChallenge;
    // The reward is credited and saved at once, so that a stop in the next second loses nothing; the
    // chest and the reset follow a second later from the game, not from this screen, which the chest
    // replaces.
    if (auto* rewards = RewardManager::instance()) rewards->SetRewardCounts(source, 0);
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

void ChallengeFailPopup::Start() {
    backButton.RemoveAllListeners();
    backButton.AddListener(
        [this] {
            if (auto* hub = UserInterface::instance()) {
                hub->DestryPopup(this, true, false, true);
                hub->SwitchScreen(ScreenNames::LevelSelectionScreen);
            }
        },
        watch());
}
