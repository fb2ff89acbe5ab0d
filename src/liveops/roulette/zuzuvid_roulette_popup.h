#pragma once
// The prize wheel: one free spin every few hours. The slot is drawn before the wheel moves, from the weight
// row of the player's count of results, and the wheel then turns so that it rests on that slot; a "spin
// again" slot stamps and spins at once. A paying spin claims the free spin and starts its wait; the wallet
// change lands with the icons, after the popup has closed.
#include <functional>

#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "engine/time/routine.h"
#include "liveops/roulette/roulette_wheel.h"
#include "liveops/timed/timed_reward.h"
#include "shell/base_screen.h"

class ZuzuvidRoulettePopup : public BaseScreen {
public:
    // Chooses the slot and turns the wheel; `onResult` gets the slot's kind once the wheel has stopped. A
    // test spin stops on the first slot of `testReward` instead of a drawn one.
    engine::Routine SpinTheWheel(std::function<void(RouletteWheelRewards)> onResult, bool isTestSpin = false,
                                 RouletteWheelRewards testReward = RouletteWheelRewards::Redo);
    void GiveReward(RouletteWheelRewards result);
    void ExitZuzuvidRoulettePopup();
    // Starts an ordinary spin, or a test spin for `testReward`.
    void StartSpin();
    // Asks for the wheel's rewarded advertisement through the loading popup, which closes this one.
    void PlayAd();
    void StartTestSpin(RouletteWheelRewards testReward);
    bool Spinning() const { return spinning; }
    // The kind of the slot under the pointer now, read from the wheel's angle.
    RouletteWheelRewards SlotUnderPointer() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Turn(float fromAngle, float toAngle, float withinSeconds);
    engine::Routine RedoStamp();
    bool Claimed() const;
    void ShowState();
    void ShowTime();
    void OnBecameReady(TimedReward reward);
    void ShowButtons(bool shown);
    void ShowBlinkers(bool shown);
    void ShowBackgroundGlow(bool shown);
    void PlayFireCrackerAnim(RouletteWheelRewards result);
    void PayOut(RouletteWheelRewards result);
    void PlayClip(const engine::Tuned<QString>& clip) const;

    engine::Group popupCanvas{this, "popupCanvas"};
    engine::Label dialogueText{this, "dialogueText"};
    engine::Label tapText{this, "tapText"};
    engine::Button claimButton{this, "claimButton"};
    engine::ShaderValues claimShine{this, "claimShine"};
    engine::Button backButton{this, "backButton"};
    engine::Button adButton{this, "adButton"};
    engine::Widget wheel{this, "wheel"};
    engine::Widget redoImage{this, "redoImage"};
    engine::Widget sleepVFX{this, "sleepVFX"};
    engine::Particles crackerVFX1{this, "crackers1"}, crackerVFX2{this, "crackers2"};
    engine::Widget blinker1{this, "blinker1"}, blinker2{this, "blinker2"};
    engine::Widget bgGlow{this, "bgGlow"};
    engine::Widget clapperImage{this, "clapperImage"};
    engine::Tuned<float> bgGlowAnimVal{this, "bgGlowAnimVal", 0.35f};
    engine::Tuned<float> bgGlowAnimDur{this, "bgGlowAnimDur", 1.4f};
    engine::Tuned<float> blinker1Value{this, "blinker1Value", 0.2f};
    engine::Tuned<float> blinker1Duration{this, "blinker1Duration", 0.45f};
    engine::Tuned<float> blinker2Value{this, "blinker2Value", 1};
    engine::Tuned<float> blinker2Duration{this, "blinker2Duration", 0.45f};
    engine::Tuned<float> rewardAnimDelay{this, "rewardAnimDelay", 0.12f};
    engine::Tuned<float> rewardAnimDuration{this, "rewardAnimDuration", 0.6f};
    engine::Tuned<float> redoMinScale{this, "redoMinScale", 1};
    engine::Tuned<float> redoMaxScale{this, "redoMaxScale", 1.6f};
    engine::Tuned<float> redoStampDur{this, "redoStampDur", 0.35f};
    engine::Tuned<float> redoRotateDur{this, "redoRotateDur", 0.3f};
    engine::Tuned<float> redoFadeDur{this, "redoFadeDur", 0.3f};
    engine::Tuned<float> crackerVFX1Delay{this, "CrackerVFX1Delay", 0.2f};
    engine::Tuned<float> crackerVFX2Delay{this, "CrackerVFX2Delay", 0.6f};
    engine::Tuned<QString> spinClip{this, "spinClip", "sound/rewards/spin"};
    engine::Tuned<QString> spinEndClip{this, "spinEndClip", "sound/rewards/spin_end"};
    engine::Tuned<QString> redoStampClip{this, "redoStampClip", "sound/ui/stamp"};
    engine::Tuned<QString> fireCrackerEndClip{this, "fireCrackerEndClip", "sound/rewards/firecracker"};
    engine::Tuned<float> badmintonClipDelay{this, "badmintonClipDelay", 0.45f};
    engine::Tuned<QString> badmintonClip{this, "badmintonClip", "sound/rewards/coin_fly"};
    engine::Tuned<QString> timerSfx{this, "timerSfx", "sound/ui/tick_loop"};
    engine::Tuned<QString> pebbleSfx{this, "pebbleSfx", "sound/ui/denied"};
    engine::Tuned<QString> internetUnavailable{this, "internetUnavailable", "sound/ui/back"};

    bool spinning = false;
    bool paying = false;
};
