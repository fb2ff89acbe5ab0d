#pragma once
// The daily reward: a clay money pot that the player breaks with a mallet for free coins, once every few
// hours. While the wait runs the popup counts it down and fills a label towards the full amount; the clock
// (`TimedRewardClock`) makes the reward ready again. The claim, its end date and the coins that land after
// the popup has closed belong to the application, not to the popup.
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "liveops/timed/timed_reward.h"
#include "shell/base_screen.h"

class DailyRewardPopup : public BaseScreen {
public:
    // A claim paid by an advertisement breaks the pot even while the wait runs, and starts a new wait.
    void ClaimReward(bool paidByAd = false);
    // Asks for the pot's rewarded advertisement through the loading popup, which closes this one.
    void PlayAd();
    void ExitDailyRewardPopup();
    // The sweep of light over the coin label, for as long as the popup shows.
    void PlayPiggyCoinShine();
    int rewardCoins() const { return coins; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool Claimed() const;
    void OnBecameReady(TimedReward reward);
    void ShowState();
    void ShowTime();
    void PayOut();
    void Blow();
    void ShakePot();
    void PlayClip(const engine::Tuned<QString>& clip) const;

    engine::Group popupCanvas{this, "popupCanvas"};
    engine::Label dialogueText{this, "dialogueText"};
    engine::Label tapText{this, "tapText"};
    engine::Label piggyCoinText{this, "piggyCoinText"};
    engine::Button claimButton{this, "claimButton"};
    engine::ShaderValues claimShine{this, "claimShine"};
    engine::Button backButton{this, "backButton"};
    engine::Button adButton{this, "adButton"};
    engine::Widget hammerImage{this, "hammerImage"};
    engine::Widget piggy{this, "piggy"};
    engine::Widget piggyShine{this, "piggyShine"};
    engine::Widget sleepVFX{this, "sleepVFX"};
    engine::Widget clapperImage{this, "clapperImage"};
    engine::Widget coinLabel{this, "coinLabel"};
    engine::ShaderValues piggyCoinShineMat{this, "piggyCoinShineMat"};
    engine::Tuned<float> piggyCoinShineDur{this, "piggyCoinShineDur", 1.2f};
    engine::Tuned<float> piggyCoinShineDelay{this, "piggyCoinShineDelay", 1.5f};
    engine::Tuned<float> hammerIdleAnimAngle{this, "hammerIdleAnimAngle", 12};
    engine::Tuned<float> hammerIdleAnimDuration{this, "hammerIdleAnimDuration", 0.8f};
    engine::Tuned<float> hammerClaimAnimAngle{this, "hammerClaimAnimAngle", 50};
    engine::Tuned<float> hammerClaimAnimDuration{this, "hammerClaimAnimDuration", 0.25f};
    engine::Tuned<float> coinClaimAnimDelay{this, "coinClaimAnimDelay", 0.12f};
    engine::Tuned<float> coinClaimAnimDuration{this, "coinClaimAnimDuration", 0.6f};
    engine::Tuned<QString> snoozeClip{this, "snoozeClip", "sound/rewards/snooze"};
    engine::Tuned<QString> breakClip{this, "breakClip", "sound/rewards/break"};
    engine::Tuned<QString> shakeClip{this, "shakeClip", "sound/rewards/shake"};
    engine::Tuned<float> twinkleDelay{this, "twinkleDelay", 0.45f};
    engine::Tuned<QString> badmintonClip{this, "badmintonClip", "sound/rewards/coin_fly"};
    engine::Tuned<QString> timerSfx{this, "timerSfx", "sound/ui/tick_loop"};
    engine::Tuned<QString> pebbleSfx{this, "pebbleSfx", "sound/ui/denied"};
    engine::Tuned<QString> internetUnavailable{this, "internetUnavailable", "sound/ui/back"};

    int coins = 0;
    bool claiming = false;
    float idleAngle = 0;
};
