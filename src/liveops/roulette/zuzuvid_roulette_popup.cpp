/*
 * Runs the prize wheel's popup from the start of a spin to its payout. StartSpin leads through
 * SpinTheWheel, which settles the slot and awaits Turn, to GiveReward. There the path splits: a
 * Redo result goes through RedoStamp back to StartSpin, while a paying one writes the claim and
 * reaches PayOut, directly or by way of the firecrackers. Two flags guard the path: spinning holds
 * while the wheel turns, and paying, once set, stays set until the popup is gone. Between spins,
 * ShowState and the clock's events draw the waiting or sleeping wheel from the saved claim.
 */
#include "liveops/roulette/zuzuvid_roulette_popup.h"

#include <algorithm>
#include <utility>

#include <QVariantList>
#include <QVariantMap>

#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"
#include "engine/data/log.h"
#include "engine/data/random.h"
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
#include "shell/ui_tweens.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(ZuzuvidRoulettePopup);

namespace {

// Seconds from PayOut to the wallet change. This is longer than the 0.2 s after which PayOut
// closes the popup, so the landing has to run without it.
constexpr float landAfterFlight = 1.2f;
// The tween and the calls that kill it must use the same id, or the endless glow would not be
// found and stopped.
constexpr const char* glowId = "bgGlow_Anim";

const RouletteWheel& Wheel() {
    return RouletteWheel::Shipped();
}

// The slots as the wheel's template draws them: icon, amount and angle, so the art follows the table.
QVariantList SlotModel() {
    QVariantList slots;
    for (const auto& slot : Wheel().rewardInfo)
        slots.push_back(QVariantMap{{"icon", RewardIcon(slot.reward)},
                                    {"label", RewardLabel(slot.reward)},
                                    {"angle", slot.stopAngle}});
    return slots;
}

}  // namespace

void ZuzuvidRoulettePopup::Start() {
    wheel.Set("slots", SlotModel());
    backButton.RemoveAllListeners();
    backButton.AddListener(
        [this] {
            PlayClip(internetUnavailable);
            ExitZuzuvidRoulettePopup();
        },
        watch());
    // The claim is handed over as a callback, so it can be read afresh at a press instead of being
    // fixed when the buttons are bound.
    liveops::BindTimedPopupButtons(*this, claimButton, adButton,
                                   {.claimed = [this] { return Claimed(); },
                                    .claim = [this] { StartSpin(); },
                                    .playAd = [this] { PlayAd(); },
                                    .refusedClip = pebbleSfx});
    dialogueText.SetText(QStringLiteral("Get 1 FREE spin<br>every <color=#800000>%1 hours</color>")
                             .arg(QString::number(TimedRewardSettings::Shipped().roulette.resetHours)));
    redoImage.SetActive(false);
    liveops::FadeInPopup(*this, popupCanvas);
    if (auto* clock = TimedRewardClock::instance()) {
        clock->ticked.Subscribe(this, &ZuzuvidRoulettePopup::ShowTime);
        clock->becameReady.Subscribe(this, &ZuzuvidRoulettePopup::OnBecameReady);
    }
    ShowState();
    // The flag is read and cleared in one step, so one watched advertisement gives one spin even
    // if the popup is opened again. StartSpin does not look at the claim, so this spin can run
    // while the free one is still waiting.
    if (auto* hub = UserInterface::instance(); hub && std::exchange(hub->rouletteRewardAdSuccess, false))
        StartSpin();
}

// The lamp and glow tweens loop forever and the clock is shared, so both must be let go here.
// PayOut closes the popup without passing through ExitZuzuvidRoulettePopup, which is why the timer
// sound is stopped here as well.
void ZuzuvidRoulettePopup::OnDestroy() {
    liveops::ReleaseMapPointers(*this);
    liveops::StopTimerSound();
    engine::KillTweens(glowId);
    engine::KillTweens("blinker1_Anim");
    engine::KillTweens("blinker2_Anim");
    if (auto* clock = TimedRewardClock::instance()) {
        clock->ticked.Unsubscribe(this, &ZuzuvidRoulettePopup::ShowTime);
        clock->becameReady.Unsubscribe(this, &ZuzuvidRoulettePopup::OnBecameReady);
    }
}

bool ZuzuvidRoulettePopup::Claimed() const {
    return liveops::RunTimeData().zuzuvidRouletteClaimed;
}

void ZuzuvidRoulettePopup::OnBecameReady(TimedReward reward) {
    // Other rewards' events are ignored, and a redraw during a spin or payout would put the look
    // of a waiting wheel over the running animation.
    if (reward == TimedReward::Roulette && !spinning && !paying) ShowState();
}

// Takes one reading of the claim and sets each part from it, so the shine, lamps, glow and clapper
// are on exactly when the sleep effect is off.
void ZuzuvidRoulettePopup::ShowState() {
    const bool claimed = Claimed();
    claimButton.Set("claimed", claimed);
    liveops::ShowClaimShine(watch(), claimShine, !claimed);
    sleepVFX.SetActive(claimed);
    wheel.Set("asleep", claimed);
    clapperImage.SetActive(!claimed);
    ShowBlinkers(!claimed);
    ShowBackgroundGlow(!claimed);
    if (claimed) {
        liveops::LoopTimerSound(watch(), timerSfx);
        return ShowTime();
    }
    // A save with no end date reads "Ready"; once a date has been written, an unclaimed wheel
    // reads "Tap to spin".
    const bool endWritten = !liveops::RunTimeData().rouletteEndDate.isEmpty();
    tapText.SetText(endWritten ? "Tap to spin" : "Ready");
}

// The lamps of the two rings fade to their values and back, in turn, while a spin waits.
void ZuzuvidRoulettePopup::ShowBlinkers(bool shown) {
    // The old fades go first, so a repeated call does not leave two tweens pulling at one ring,
    // and a hidden ring keeps none.
    engine::KillTweens("blinker1_Anim");
    engine::KillTweens("blinker2_Anim");
    blinker1.SetActive(shown);
    blinker2.SetActive(shown);
    if (!shown) return;
    // The second ring starts dim, where the first one's fade ends.
    blinker1.SetAlpha(1);
    blinker2.SetAlpha(blinker1Value);
    // With the default values ring one goes from 1 to 0.2 while ring two goes from 0.2 to 1, both
    // in 0.45 s, so one is bright when the other is dim.
    blinker1.TweenAlpha(blinker1Value, blinker1Duration)
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Yoyo)
        .RealTime()
        .Id("blinker1_Anim");
    blinker2.TweenAlpha(blinker2Value, blinker2Duration)
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Yoyo)
        .RealTime()
        .Id("blinker2_Anim");
}

// The glow behind the wheel breathes down to its value and back while a spin waits; a sleeping wheel has
// none.
void ZuzuvidRoulettePopup::ShowBackgroundGlow(bool shown) {
    engine::KillTweens(glowId);
    bgGlow.SetActive(shown);
    if (!shown) return;
    bgGlow.SetAlpha(1);
    bgGlow.TweenAlpha(bgGlowAnimVal, bgGlowAnimDur)
        .Ease(engine::Ease::InOutSine)
        .Loops(engine::kForever, engine::Loop::Yoyo)
        .RealTime()
        .Id(glowId);
}

// No spin starts here. It follows from Start, when a popup opens and finds rouletteRewardAdSuccess
// set.
void ZuzuvidRoulettePopup::PlayAd() {
    liveops::AskForRewardedAd(&UserInterface::showRouletteRewardAd, internetUnavailable);
}

void ZuzuvidRoulettePopup::ShowTime() {
    // The text shows the countdown of a sleeping wheel only; a tick that comes in any other state
    // leaves it as it is.
    if (spinning || paying || !Claimed()) return;
    if (!platform::services().reachability().IsReachable()) return tapText.SetText("No net!");
    const auto fields = ReadTimed(liveops::RunTimeData(), TimedReward::Roulette);
    // When WaitLeft has no value, the countdown is shown as zero.
    tapText.SetText(FormatCountdown(liveops::WaitLeft(fields, liveops::WaitNow()).value_or(0)));
}

void ZuzuvidRoulettePopup::ShowButtons(bool shown) {
    backButton.SetInteractable(shown);
    tapText.SetActive(shown);
    claimButton.SetActive(shown);
    adButton.SetActive(shown);
    backButton.SetActive(shown);
}

void ZuzuvidRoulettePopup::StartSpin() {
    // Between a Redo result and its next spin both flags are false; there it is the buttons hidden
    // by Turn that keep a tap from starting another spin.
    if (spinning || paying) return;
    StartRoutine(SpinTheWheel([this](RouletteWheelRewards result) { GiveReward(result); }));
}

// A test spin ends in the same GiveReward, so it changes the save and pays out like a drawn one.
void ZuzuvidRoulettePopup::StartTestSpin(RouletteWheelRewards testReward) {
    if (spinning || paying) return;
    StartRoutine(SpinTheWheel([this](RouletteWheelRewards result) { GiveReward(result); }, true, testReward));
}

// The checks that can refuse a spin come before spinning is set, so a refusal leaves no flag
// behind to block the next try. A lost connection closes the popup, while a draw without a slot is
// only logged.
engine::Routine ZuzuvidRoulettePopup::SpinTheWheel(std::function<void(RouletteWheelRewards)> onResult,
                                                   bool isTestSpin, RouletteWheelRewards testReward) {
    if (!CommonUtilities::CheckInternetConnection()) {
        PlayClip(internetUnavailable);
        ExitZuzuvidRoulettePopup();
        co_return;
    }
    liveops::LogEvent("ZuzuvidRouletteClaimed");
    const RouletteWheel& table = Wheel();
    int index = -1;
    if (isTestSpin) {
        // A reward that no slot pays becomes int -1, the same mark GetRandomIndex gives for an
        // uncovered draw, so one test below serves both.
        index = int(table.FirstSlotOf(testReward).value_or(size_t(-1)));
    } else {
        const auto weights = table.CurrentWeights(liveops::RunTimeData().zuzuvidRouletteSpinCount);
        index = GetRandomIndex(weights, engine::rules().Range(0, RouletteWheel::DrawSize));
    }
    if (index < 0) {
        DebugLogger::LogError("the prize wheel drew no slot");
        co_return;
    }
    spinning = true;
    const auto& slot = table.rewardInfo[size_t(index)];
    // Range leaves out its upper bound, hence the + 1: limits of 3 and 5 give 3, 4 or 5 turns. The
    // slot draw above likewise runs from 0 to 839.
    const int turns = engine::rules().Range(table.minRotations, table.maxRotations + 1);
    // A finished spin leaves the wheel at an angle many turns away from zero. Bringing it into [0,
    // 360) looks the same and lets the next spin turn its full count.
    const float from = NormalizedAngle(wheel.localRotation());
    // The time grows with the turns, which keeps the pace alike: at 5 per turn, 3 turns take 15
    // and 5 turns take 25.
    co_await Turn(from, TargetAngle(slot.stopAngle, turns), table.SpinDuration * float(turns));
    co_await engine::RealTime(table.afterSpinDelay);
    // GiveReward sets paying in this same step, with no wait between, so a paying result leaves no
    // moment when both guards are down.
    spinning = false;
    onResult(slot.reward);
}

engine::Routine ZuzuvidRoulettePopup::Turn(float fromAngle, float toAngle, float withinSeconds) {
    ShowButtons(false);
    wheel.SetLocalRotation(fromAngle);
    co_await engine::RealTime(1);
    // This delay is not awaited, so the sound's timing runs beside the loop and does not hold the
    // wheel back.
    engine::Delay(Wheel().spinClipDelay, [this] { PlayClip(spinClip); }, {.owner = watch()});
    float elapsed = 0;
    bool ending = false;
    while (elapsed < withinSeconds) {
        const float t = elapsed / withinSeconds;
        // The double ease makes a slow start and a slow stop: at t = 0.25 the wheel has covered
        // about 6.6% of its way, at 0.5 exactly half.
        wheel.SetLocalRotation(fromAngle + SpinEase(t) * (toAngle - fromAngle));
        elapsed += Wheel().spinFactor * float(engine::clock().RealDeltaTime());
        // The closing sound and the vibration come once, when half a second of spin time is left;
        // the ending flag keeps later frames from repeating them.
        if (!ending && withinSeconds - elapsed <= 0.5f) {
            ending = true;
            PlayClip(spinEndClip);
            CommonUtilities::VibrateDevice();
        }
        co_await engine::Frames(1);
    }
    // The loop's last sample lies short of t = 1, so the exact resting angle is set here.
    wheel.SetLocalRotation(toAngle);
}

RouletteWheelRewards ZuzuvidRoulettePopup::SlotUnderPointer() const {
    const float angle = NormalizedAngle(wheel.localRotation());
    const RoulleteWheelRewardInfo* nearest = nullptr;
    float best = 360;
    for (const auto& slot : Wheel().rewardInfo) {
        // Gives the shorter way round between two angles, 0 to 180. For a wheel at 350 and a stop
        // at 10: 350 - 10 + 180 = 520, normalized 160, less 180 is -20, so they are 20 apart and
        // not 340.
        const float off = std::abs(NormalizedAngle(angle - slot.stopAngle + 180) - 180);
        if (off < best) best = off, nearest = &slot;
    }
    return nearest ? nearest->reward : RouletteWheelRewards::Redo;
}

void ZuzuvidRoulettePopup::GiveReward(RouletteWheelRewards result) {
    // A Redo counts as a result but writes no claim and no wait. With a count of 0 the first draw
    // uses weight row 0, and the one after the stamp uses row 1.
    if (result == RouletteWheelRewards::Redo) {
        liveops::ChangePlayer([](PlayerSaveData& model) { ++model.zuzuvidRouletteSpinCount; });
        StartRoutine(RedoStamp());
        return;
    }
    paying = true;
    // The count, the claim and the end of the wait in one write; the end is measured again from a fresh date.
    const double hours = TimedRewardSettings::Shipped().roulette.resetHours;
    liveops::ChangePlayer([&](PlayerSaveData& model) {
        ++model.zuzuvidRouletteSpinCount;
        WriteTimed(model, TimedReward::Roulette, ClaimedUntil(liveops::WaitNow(), hours));
        // Experience enters the save here, within the same write; boosters and coins wait for the
        // landing in PayOut.
        if (const int xp = XpPayout(result)) model.AddXP(xp, false, liveops::MenuRulesContext());
    });
    liveops::RequestServerDate([] { TimedRewardClock::RestartWait(TimedReward::Roulette); });
    if (auto* hub = UserInterface::instance()) hub->StartRouletteTime();
    if (result == RouletteWheelRewards::coin1) return PayOut(result);
    PlayFireCrackerAnim(result);
}

// Both rounds count from the call; the icons fly a second after the second.
void ZuzuvidRoulettePopup::PlayFireCrackerAnim(RouletteWheelRewards result) {
    engine::Delay(crackerVFX1Delay,
                  [this] {
                      if (auto* audio = AudioController::con()) audio->FirecrackerSource1.Play();
                      crackerVFX1.Play();
                  },
                  {.owner = watch()});
    engine::Delay(crackerVFX2Delay,
                  [this] {
                      PlayClip(fireCrackerEndClip);
                      crackerVFX2.Play();
                  },
                  {.owner = watch()});
    // With the default delays the rounds go off at 0.2 s and 0.6 s, the icons fly at 1.6 s, the
    // popup closes at 1.8 s and the wallet changes at 2.8 s.
    engine::Delay(crackerVFX2Delay + 1, [this, result] { PayOut(result); }, {.owner = watch()});
}

void ZuzuvidRoulettePopup::PayOut(RouletteWheelRewards result) {
    const QVector2D top = popupCanvas.canvasMin() + popupCanvas.canvasSize();
    const BoosterCounts kind = WalletPayout(result);
    // The first count that is not zero picks the counter, so the order matters if a payout ever
    // holds two kinds. All zeros mean experience.
    const auto [counter, landing] = kind.reRollCount   ? std::pair("reRoll", RewardName::REROLL)
                                    : kind.reCardCount ? std::pair("reCard", RewardName::RECARD)
                                    : kind.reWindCount ? std::pair("reWind", RewardName::REWIND)
                                    : kind.coinCount   ? std::pair("coin", RewardName::COINS)
                                                       : std::pair("requiredXP", RewardName::XP);
    // Without a counter to aim at, the icons fly to x 160, 120 below the canvas's upper edge: y
    // 960 on a canvas reaching from 0 to 1080.
    const QVector2D to =
        RewardFlight::CounterPoint(QString::fromLatin1(counter)).value_or(QVector2D(160, top.y() - 120));
    RewardFlight::Launch(RewardIcon(result), FlownIcons(result), wheel.position(), to, rewardAnimDelay,
                         rewardAnimDuration);
    // The twinkle of the flight and the landing sound with the wallet change come after the popup has gone.
    engine::Delay(badmintonClipDelay, [clip = QString(badmintonClip)] { liveops::PlayEffect(clip); },
                  {.owner = engine::ApplicationOwner()});
    // The values are captured by copy and the application owns the delay, because the popup is
    // closed before this runs and must not be touched from here.
    engine::Delay(landAfterFlight,
                  [pay = kind, counter = QString::fromLatin1(counter), landing = landing] {
                      auto* wallet = BoosterManager::instance();
                      // An experience payout holds no counts and skips the wallet, but its counter
                      // is still punched.
                      if (wallet && pay != BoosterCounts{})
                          wallet->ModifyBoosterCounts(pay.reRollCount, pay.reCardCount, pay.reWindCount,
                                                      pay.coinCount, false);
                      RewardFlight::PunchCounter(counter, landing);
                  },
                  {.owner = engine::ApplicationOwner()});
    engine::Delay(0.2f,
                  [this] {
                      if (auto* hub = UserInterface::instance()) hub->DestryPopup(this, false, false, false);
                  },
                  {.owner = watch()});
}

// The "spin again" stamp: it slams down, turns over twice, fades, and the wheel spins once more.
engine::Routine ZuzuvidRoulettePopup::RedoStamp() {
    redoImage.SetActive(true);
    redoImage.SetAlpha(1);
    redoImage.SetLocalScale(redoMaxScale);
    // The sound starts 0.2 s before the stamp lands, 0.15 s into the default 0.35 s; the max keeps
    // a shorter stamp from giving a negative delay.
    engine::Delay(std::max(0.0f, redoStampDur - 0.2f), [this] { PlayClip(redoStampClip); },
                  {.owner = watch()});
    co_await engine::Finished(redoImage.TweenScale(redoMinScale, redoStampDur).RealTime());
    co_await engine::RealTime(0.5f);
    // Two loops of half a turn each add up to a full turn, so the stamp ends upright.
    co_await engine::Finished(redoImage.TweenRotation(redoImage.localRotation() - 180, redoRotateDur)
                                  .Ease(engine::Ease::Linear)
                                  .Loops(2, engine::Loop::Incremental)
                                  .RealTime());
    co_await engine::RealTime(0.5f);
    co_await engine::Finished(redoImage.TweenAlpha(0, redoFadeDur).RealTime());
    redoImage.SetActive(false);
    redoImage.SetAlpha(1);
    co_await engine::RealTime(0.5f);
    StartSpin();
}

// The sound and the sleep effect stop at once instead of running on through the fade.
void ZuzuvidRoulettePopup::ExitZuzuvidRoulettePopup() {
    liveops::StopTimerSound();
    sleepVFX.SetActive(false);
    liveops::FadeOutAndClose(*this, popupCanvas);
}

void ZuzuvidRoulettePopup::PlayClip(const engine::Tuned<QString>& clip) const {
    liveops::PlayEffect(clip);
}
