/*
 * Drives the money pot popup through waiting, ready and breaking. Start binds the buttons and
 * listens to TimedRewardClock; ShowState then draws the pot as whole or asleep, and ShowTime
 * renews the countdown at each tick. A claim runs in one line from ClaimReward through Blow to
 * PayOut, with delays and tweens between them. The `claiming` flag keeps the clock's events and
 * further taps from disturbing it. The claim is saved before the pot breaks, while the coins reach
 * the wallet after the popup has been told to close.
 */
#include "liveops/timed/daily_reward_popup.h"

#include "core/common_utilities.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "liveops/booster_manager.h"
#include "liveops/live_ops_context.h"
#include "liveops/timed/popup_fade.h"
#include "liveops/timed/reward_flight.h"
#include "liveops/timed/timed_popup_buttons.h"
#include "liveops/timed/timed_reward_clock.h"
#include "platform/services.h"
#include "shell/model/countdown.h"
#include "shell/signin/shine.h"
#include "shell/ui_tweens.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(DailyRewardPopup);

namespace {

constexpr const char* shakeId = "PiggyShake";
constexpr const char* idleId = "PiggyHammerIdle";
constexpr float coinsAfterFlight = 1.2f;

const PiggySettings& Settings() {
    return TimedRewardSettings::Shipped().piggy;
}

bool Online() {
    return platform::services().reachability().IsReachable();
}

}  // namespace

void DailyRewardPopup::Start() {
    // Read once, so that the amount promised in the dialogue text is the amount PayOut adds.
    coins = Settings().rewardCoins;
    backButton.RemoveAllListeners();
    backButton.AddListener(
        [this] {
            engine::KillTweens(shakeId);
            PlayClip(internetUnavailable);
            ExitDailyRewardPopup();
        },
        watch());
    // The claimed state is passed as a function, so it can be asked at the time of a press and not
    // fixed at the binding.
    liveops::BindTimedPopupButtons(*this, claimButton, adButton,
                                   {.claimed = [this] { return Claimed(); },
                                    .claim = [this] { ClaimReward(); },
                                    .playAd = [this] { PlayAd(); },
                                    .refusedClip = pebbleSfx});
    dialogueText.SetText(QStringLiteral("Get %1 FREE coins<br>every <color=#800000>%2 hours</color>")
                             .arg(coins)
                             .arg(QString::number(Settings().resetHours)));
    liveops::FadeInPopup(*this, popupCanvas);
    PlayPiggyCoinShine();
    hammerImage.TweenRotation(-hammerIdleAnimAngle, hammerIdleAnimDuration)
        .Loops(engine::kForever, engine::Loop::Yoyo)
        .Ease(engine::Ease::Linear)
        .RealTime()
        .Id(idleId);
    if (auto* clock = TimedRewardClock::instance()) {
        clock->ticked.Subscribe(this, &DailyRewardPopup::ShowTime);
        clock->becameReady.Subscribe(this, &DailyRewardPopup::OnBecameReady);
    }
    ShowState();
    // Reading the flag also clears it, so one watched advertisement pays for one claim. This comes
    // after ShowState, because the claim stops the shaking that ShowState sets up and hides
    // controls.
    if (auto* hub = UserInterface::instance(); hub && std::exchange(hub->piggyRewardAdSuccess, false))
        ClaimReward(true);
}

void DailyRewardPopup::PlayPiggyCoinShine() {
    engine::KillTweens("PiggyShine");
    signin::StartShine(watch(), piggyCoinShineMat, piggyCoinShineDelay, piggyCoinShineDur, "PiggyShine", 1,
                       0);
}

void DailyRewardPopup::OnDestroy() {
    liveops::ReleaseMapPointers(*this);
    // Stopped here as well as in ExitDailyRewardPopup, since PayOut closes the popup without going
    // through that method.
    liveops::StopTimerSound();
    engine::KillTweens(shakeId);
    engine::KillTweens(idleId);
    if (auto* clock = TimedRewardClock::instance()) {
        clock->ticked.Unsubscribe(this, &DailyRewardPopup::ShowTime);
        clock->becameReady.Unsubscribe(this, &DailyRewardPopup::OnBecameReady);
    }
}

void DailyRewardPopup::OnBecameReady(TimedReward reward) {
    // During a claim ShowState would set the shaking going again and redraw the pot in the middle
    // of the break.
    if (reward == TimedReward::Piggy && !claiming) ShowState();
}

bool DailyRewardPopup::Claimed() const {
    return liveops::RunTimeData().dailyRewardClaimed;
}

void DailyRewardPopup::ShowState() {
    const bool claimed = Claimed();
    claimButton.Set("claimed", claimed);
    clapperImage.SetActive(!claimed);
    liveops::ShowClaimShine(watch(), claimShine, !claimed);
    hammerImage.SetActive(!claimed);
    piggyShine.SetActive(!claimed);
    sleepVFX.SetActive(claimed);
    // Ends a shake left from an earlier call, as ShowState runs again whenever the reward becomes
    // ready.
    engine::KillTweens(shakeId);
    if (claimed) {
        ShowTime();
        liveops::LoopTimerSound(watch(), timerSfx);
        return;
    }
    // A wait whose end is still written but whose claim was cleared: the pot is whole again.
    const bool endWritten = !liveops::RunTimeData().piggyEndDate.isEmpty();
    if (endWritten) {
        const bool early = liveops::RunTimeData().dailyRewardClaimCount < 5;
        tapText.SetText("Tap to break");
        piggyCoinText.SetText(ThousandsLabel(early ? Settings().rewardCoinsFtue : Settings().rewardCoins));
    } else {
        tapText.SetText("Ready");
        piggyCoinText.SetText(QString::number(coins));
    }
    // The first shake comes after 2 seconds and the next ones every 2 seconds, on real time.
    // ShakePot checks the state itself, so a turn that falls in a claim or a wait does nothing.
    engine::Repeat(shakeId, 2, [this] { ShakePot(); },
                   {.owner = watch(), .clock = engine::Timing::Real, .firstDelay = 2});
}

void DailyRewardPopup::ShakePot() {
    if (claiming || Claimed()) return;
    PlayClip(shakeClip);
    piggy.TweenShakePosition({10, 0}, 1, 10, 0).RealTime().Id(shakeId);
}

void DailyRewardPopup::ShowTime() {
    // Ticks also arrive while the pot is ready or breaking; leaving here keeps them from writing a
    // countdown over the ready text.
    if (claiming || !Claimed()) return;
    if (!Online()) {
        tapText.SetText("No net!");
        piggyCoinText.SetText("No net!");
        return;
    }
    // When there is no wait to measure, the time left counts as 0 for both labels.
    const auto left =
        liveops::WaitLeft(ReadTimed(liveops::RunTimeData(), TimedReward::Piggy), liveops::WaitNow());
    tapText.SetText(FormatCountdown(left.value_or(0)));
    piggyCoinText.SetText(PiggyCoinLabel(left.value_or(0), Settings().resetHours, Settings().rewardCoins));
}

// Claims nothing itself: the paid claim begins in Start, when the hub's piggyRewardAdSuccess is
// found set.
void DailyRewardPopup::PlayAd() {
    liveops::AskForRewardedAd(&UserInterface::showPiggyRewardAd, internetUnavailable);
}

void DailyRewardPopup::ClaimReward(bool paidByAd) {
    engine::KillTweens(shakeId);
    // One id names both the shake tween and the repeat that starts it, and each has to be stopped
    // by its own call.
    engine::CancelRepeat(shakeId, watch());
    // Payment by advertisement lifts the bar of a running wait, but not that of a claim already
    // under way.
    if (claiming || (Claimed() && !paidByAd)) {
        PlayClip(snoozeClip);
        return;
    }
    // Goes back to false only when the connection check fails. After a good claim it stays true
    // until the popup is gone, because Claimed() is then true and ShowTime would otherwise start
    // counting down over the breaking pot.
    claiming = true;
    backButton.SetInteractable(false);
    claimButton.SetActive(false);
    adButton.SetActive(false);
    backButton.SetActive(false);
    tapText.SetActive(false);
    coinLabel.SetActive(false);
    engine::Delay(1,
                  [this] {
                      // Checked before anything is written, so a claim without a connection leaves
                      // the reward as it was and just closes the popup.
                      if (!CommonUtilities::CheckInternetConnection()) {
                          PlayClip(internetUnavailable);
                          claiming = false;
                          return ExitDailyRewardPopup();
                      }
                      liveops::LogEvent("PiggyBankClaimed");
                      // The flag and the end of the wait in one write; the end is measured again from a fresh
                      // server date.
                      TimedRewardClock::Claim(TimedReward::Piggy);
                      if (auto* hub = UserInterface::instance()) hub->StartPiggyTime();
                      // The callback captures nothing of the popup, so a late answer from the
                      // server can still restart the wait after it has closed.
                      liveops::RequestServerDate([] { TimedRewardClock::RestartWait(TimedReward::Piggy); });
                      Blow();
                  },
                  {.owner = watch()});
}

void DailyRewardPopup::Blow() {
    // The idle swing loops forever on the same widget and would fight the blow over its rotation.
    engine::KillTweens(idleId);
    PlayClip(badmintonClip);
    hammerImage.TweenRotation(-hammerClaimAnimAngle, hammerClaimAnimDuration)
        .Ease(engine::Ease::Linear)
        .RealTime()
        .OnComplete([this] {
            // With the default durations the mallet draws back for 0.25 seconds and strikes for
            // 0.125. The sound starts 0.1 seconds into the strike, just before the pot is shown
            // broken.
            engine::Delay(0.1f, [this] { PlayClip(breakClip); }, {.owner = watch()});
            hammerImage.TweenRotation(hammerClaimAnimAngle, hammerClaimAnimDuration / 2)
                .Ease(engine::Ease::Linear)
                .RealTime()
                .OnComplete([this] {
                    CommonUtilities::VibrateDevice();
                    piggy.Set("broken", true);
                    // The fade takes 0.2 seconds, as long as PayOut waits before it closes the
                    // popup.
                    engine::To(shell::GroupAlpha(watch(), popupCanvas), 0.0f, 0.2f).RealTime();
                    engine::Delay(0, [this] { PayOut(); }, {.owner = watch()});
                });
        });
}

void DailyRewardPopup::PayOut() {
    const QVector2D from = piggy.position();
    const QVector2D top = popupCanvas.canvasMin() + popupCanvas.canvasSize();
    // Without a coin counter on show the coins fly to a fixed place near the top: on a canvas from
    // (0, 0) with size (1080, 1920) that is (160, 1800).
    const QVector2D to = RewardFlight::CounterPoint("coin").value_or(QVector2D(160, top.y() - 120));
    RewardFlight::Launch("art/ui/icons/coin", 3, from, to, coinClaimAnimDelay, coinClaimAnimDuration);
    // The coins' twinkle sounds after the popup has gone.
    engine::Delay(twinkleDelay, [clip = QString(badmintonClip)] { liveops::PlayEffect(clip); },
                  {.owner = engine::ApplicationOwner()});
    // Counted from PayOut, the popup closes at 0.2 seconds, the twinkle sounds at 0.45 by default
    // and the wallet is credited at 1.2. The amount is therefore copied and the delay owned by the
    // application; capturing `this` would leave a dead pointer.
    engine::Delay(coinsAfterFlight,
                  [amount = coins] {
                      if (auto* wallet = BoosterManager::instance())
                          wallet->ModifyBoosterCounts(0, 0, 0, amount, false);
                      RewardFlight::PunchCounter("coin", RewardName::COINS);
                  },
                  {.owner = engine::ApplicationOwner()});
    engine::Delay(0.2f,
                  [this] {
                      if (auto* hub = UserInterface::instance()) hub->DestryPopup(this, false, false, false);
                  },
                  {.owner = watch()});
}

void DailyRewardPopup::ExitDailyRewardPopup() {
    // Sound and sleep effect end at once, so that they do not run on through the fade.
    liveops::StopTimerSound();
    sleepVFX.SetActive(false);
    liveops::FadeOutAndClose(*this, popupCanvas);
}

void DailyRewardPopup::PlayClip(const engine::Tuned<QString>& clip) const {
    liveops::PlayEffect(clip);
}
