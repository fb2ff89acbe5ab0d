#pragma once
// The reward chest: it presents a reward already credited. The chest falls, opens and deals one card per
// reward kind in a fan, then waits for one tap, which leads back to the screen the reward's source chose,
// through an interstitial advertisement in some cases. Everything moves on unscaled time: after a battle
// the game's time scale is 0.
#include <QString>
#include <vector>

#include "core/shared_enums.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "engine/time/routine.h"
#include "liveops/rewards_so.h"
#include "shell/base_screen.h"

// Whether the chest's tap goes through an interstitial first.
struct ChestExitFacts {
    bool matchLoaded = false, tutorialMatch = false, rewardDoubled = false;
    bool removeAds = false, premium = false;
    int totalWins = 0, totalJigsawSolved = 0, completedPuzzles = 0;
    ScreenNames returnScreen = ScreenNames::LevelSelectionScreen;
};
bool ChestShowsInterstitial(const ChestExitFacts& facts);
// The fan: card i of n points at ((180 - a (n - 1)) / 2 + a i) degrees, anticlockwise from the right.
float CardDirection(int index, int count, float angle);
// The size of the cards and how far they go out from the chest. Up to three fan out whole; a fourth would
// run off a phone's width, so four are dealt smaller, and from five on nearer the chest as well.
struct CardFit {
    float scale = 1;
    float distance = 0;
};
CardFit FitCards(int count, float distance);

class RewardTemplate : public engine::Behaviour {
public:
    void Fill(const RewardsSO& kind);
    // Moves the card out along `degrees`, then shows its amount and shine and starts its idle bob.
    void Deal(float degrees, const CardFit& fit, float bob);

    engine::Widget root() const { return card; }

private:
    engine::Widget card{this, "card"};
    engine::Picture shineImage{this, "shineImage"};
    engine::Picture iconImage{this, "iconImage"};
    engine::Picture iconSecondaryImage{this, "iconSecondaryImage"};
    engine::Label rewardAmt{this, "rewardAmt"};
    engine::Label rewardTitle{this, "rewardTitle"};
    engine::Tuned<float> shineAnimDuration{this, "shineAnimDuration", 4};
    float shineAlpha = 1;
};

class LootManager : public engine::Behaviour {
public:
    void AddRewards(const std::vector<RewardName>& kinds);
    void PlayFallAudio();
    void PlayRewardsAnim();
    void AppearContinueText();
    void PlayMessageAnimation();
    // The tap; set by the screen.
    std::function<void()> onContinue;

private:
    // The chest's animation; it calls the three steps above, in order.
    engine::Routine ChestAnimation();
    void Fire(const engine::Particles& cracker, const char* clip);

    engine::Widget chest{this, "chest"};
    engine::Picture chestImage{this, "chestImage"};
    engine::Widget rewards{this, "rewards"};
    engine::Group rewardsCanvas{this, "rewardsCanvas"};
    engine::Label message{this, "message"};
    engine::Button bgButton{this, "bgButton"};
    engine::Particles CrackerVFX1{this, "crackerVFX1"};
    engine::Particles CrackerVFX2{this, "crackerVFX2"};
    engine::Tuned<float> moveAmt{this, "moveAmt", 480};
    engine::Tuned<float> moveAngle{this, "moveAngle", 40};
    engine::Tuned<float> rewadsIdleAmplitude{this, "rewadsIdleAmplitude", 18};
    engine::Tuned<float> messageEndScale{this, "messageEndScale", 1.12f};
    engine::Tuned<float> messageAnimDuration{this, "messageAnimDuration", 0.7f};
    engine::Tuned<float> CrackerVFX1Delay{this, "CrackerVFX1Delay", 0.2f};
    engine::Tuned<float> CrackerVFX2Delay{this, "CrackerVFX2Delay", 0.6f};
    engine::Tuned<float> fallTime{this, "fallTime", 0.55f};
    engine::Tuned<float> openDelay{this, "openDelay", 0.35f};
    engine::Tuned<float> continueDelay{this, "continueDelay", 1.1f};
    std::vector<RewardTemplate*> cards;
};

class RewardScreen : public BaseScreen {
protected:
    void Start() override;

private:
    void Continue();
    void ReturnToSource();

    engine::Label dialogueText{this, "dialogueText"};
    engine::Widget vuvuvavShine{this, "vuvuvavShine"};
    engine::Widget background{this, "background"};
    engine::Tuned<QStringList> dialogues{this, "dialogues", {QStringLiteral("Well fought!")}};
    engine::Tuned<float> vuvuvavShineDuration{this, "vuvuvavShineDuration", 7.5f};
    bool leaving = false;
};
