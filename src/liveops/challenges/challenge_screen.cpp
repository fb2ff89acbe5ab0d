#include "liveops/challenges/challenge_screen.h"

#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "liveops/reward_manager.h"
#include "liveops/timed/popup_fade.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(ChallengeScreen);
ENGINE_BEHAVIOUR(ChallengeFailPopup);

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
    const bool rudid = run->challengeType == ChallengeType::Rudid;
    if (auto* hub = UserInterface::instance())
        rudid ? hub->StartRudidChallengeTime() : hub->StartStreakChallengeTime();
    description.SetText(rudid ? QStringLiteral("Win %1 battles in\u00A0%2\u00A0hours!")
                                    .arg(run->Target())
                                    .arg(run->durationHours)
                              : QStringLiteral("Win %1 battles in a row in %2 hours!")
                                    .arg(run->Target())
                                    .arg(run->durationHours));
    const int left = run->Target() - run->Credited();
    dialogueText.SetText(QStringLiteral("I need %1<br>more %2").arg(left).arg(left == 1 ? "win" : "wins"));
    lightning.SetActive(false);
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
    for (int step = 0; currentLedge + step < target; ++step) {
        engine::Delay(float(step) * climbAnimDelay * 1.75f,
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
    // The reward and the reset belong to the game, not to this screen, which the chest replaces.
    engine::Delay(1,
                  [source, type = run->challengeType] {
                      if (auto* rewards = RewardManager::instance()) {
                          rewards->SetRewardCounts(source, 0);
                          rewards->GiveReward(source, 0);
                      }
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
