/*
 * Stages the chest from its fall to the tap that leaves it. RewardScreen::Start gives LootManager
 * its exit callback and the manager's activeRewards; AddRewards makes one filled card for each and
 * starts a routine that drops the chest, opens it and finally enables the button. The tap comes
 * back through onContinue to RewardScreen::Continue, which collects ChestExitFacts and lets
 * ChestShowsInterstitial choose between an advertisement and an immediate return. Card amounts are
 * read from RewardManager::Kind while Start runs, so they must be set before the screen opens.
 */
#include "liveops/reward_screen.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "core/helper_script.h"
#include "core/running_match.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/random.h"
#include "engine/runtime/templates.h"
#include "engine/time/tween.h"
#include "liveops/google_ad_manger.h"
#include "liveops/live_ops_context.h"
#include "liveops/reward_manager.h"
#include "shell/ui_tweens.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(RewardTemplate);
ENGINE_BEHAVIOUR(LootManager);
ENGINE_BEHAVIOUR(RewardScreen);

using engine::Ease;
using engine::kForever;

namespace {
// Shared by the cards' flight and the fade of their group, so the group turns fully opaque just as
// the cards arrive.
constexpr float dealTime = 0.45f;
constexpr int interstitialFrom = 4;  // the fourth win, jigsaw or story puzzle on

void PlayGame(const char* clip) {
    if (auto* audio = AudioController::con()) audio->PlayGameSFX(engine::LoadClip(clip), false, false);
}

// halfTurn is the seconds for 180 degrees, so a value of 4 gives a full turn in 8 seconds.
// Incremental loops carry on from the last angle instead of jumping back, which keeps the rotation
// continuous.
void Spin(const engine::Widget& widget, float halfTurn) {
    // Kills every tween on the object, so start other animations of the same widget after this
    // call, not before it.
    engine::KillTweensOf(widget.object());
    widget.TweenRotation(-180, halfTurn)
        .Ease(Ease::Linear)
        .Loops(kForever, engine::Loop::Incremental)
        .RealTime();
}
}  // namespace

bool ChestShowsInterstitial(const ChestExitFacts& f) {
    const bool adsOff = f.removeAds || f.premium;
    // A loaded match settles the answer alone, whatever the return screen: 3 total wins give no
    // advertisement, 4 give one unless the reward was doubled, the match was a tutorial or
    // advertisements are off.
    if (f.matchLoaded)
        return !f.rewardDoubled && !f.tutorialMatch && !adsOff && f.totalWins >= interstitialFrom;
    if (f.returnScreen == ScreenNames::JigSawLevelSelectionScreen)
        return !adsOff && f.totalJigsawSolved >= interstitialFrom;
    if (f.returnScreen == ScreenNames::StoryPuzzleScreen)
        return !adsOff && f.completedPuzzles >= interstitialFrom;
    return false;
}

// Centres the fan on 90 degrees, straight up. With an angle of 40, one card goes to 90, three go
// to 50, 90 and 130, and five run from 10 to 170.
float CardDirection(int index, int count, float angle) {
    return (180 - angle * float(count - 1)) / 2 + angle * float(index);
}

CardFit FitCards(int count, float distance) {
    if (count <= 3) return {1, distance};
    if (count == 4) return {0.7f, distance};
    // Scale times count stays at 2.8, the same total as four cards at 0.7, so the row grows no
    // wider. Five cards get a scale of 0.56, and a distance of 480 becomes 432.
    return {2.8f / float(count), distance * 0.9f};
}

// A card.

void RewardTemplate::Fill(const RewardsSO& kind) {
    const QColor shine(kind.shineImageColor);
    // The colour's alpha is set aside as the target of the later fade, while the picture gets the
    // opaque colour and starts at alpha 0. Deal needs shineAlpha, so Fill has to run first.
    shineAlpha = float(shine.alphaF());
    QColor opaque = shine;
    opaque.setAlphaF(1);
    shineImage.SetColor(opaque);
    shineImage.SetSize({kind.shineScaleX, kind.shineScaleY});
    Spin(shineImage, shineAnimDuration);
    shineImage.SetAlpha(0);
    iconImage.SetSource(kind.rewardImage);
    iconImage.SetColor(QColor(kind.rewardImageColor));
    // The icon keeps clear of the amount under it, whatever size the kind asks for elsewhere.
    constexpr float iconRoom = 170;
    // The default rewardImageScale of 260 is cut to 170 here; a kind asking for 120 keeps 120.
    const float side = std::min(float(kind.rewardImageScale), iconRoom);
    iconImage.SetSize({side, side});
    iconSecondaryImage.SetActive(kind.rewardName == RewardName::RECARD);
    // The amount is copied into the label as text, so a later change of rewardCount does not reach
    // a card already filled.
    rewardAmt.SetText("x" + HelperScript::ModifyNumberFormat(QString::number(kind.rewardCount), true));
    rewardAmt.SetAlpha(0);
    rewardTitle.SetText(kind.rewardDisplayName);
}

void RewardTemplate::Deal(float degrees, const CardFit& fit, float bob) {
    engine::KillTweensOf(card.object());
    card.SetLocalScale(fit.scale);
    // std::cos and std::sin take radians, while CardDirection answers in degrees.
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    iconImage.TweenAlpha(1, dealTime).RealTime();
    // Moved in the chest's own terms, so that a window that changes shape keeps the cards around it.
    const auto moveBy = [this](QVector2D offset, float seconds) {
        return engine::To(card.anchoredPositionProperty(), offset, seconds).Relative();
    };
    // At 90 degrees and distance 480 the offset is (0, 480); at 50 degrees it is about (309, 368).
    // The idle bob moves the same position property, so it starts only once this move is complete;
    // run together, the two would compete for it.
    moveBy(QVector2D(std::cos(radians), std::sin(radians)) * fit.distance, dealTime)
        .RealTime()
        .OnComplete([this, bob, moveBy] {
            rewardAmt.TweenAlpha(1, dealTime).RealTime();
            shineImage.TweenAlpha(shineAlpha, 0.7f);  // the one fade on game time
            moveBy({0, bob}, 1.5f).Ease(Ease::InOutSine).Loops(kForever, engine::Loop::Yoyo).RealTime();
        });
}

// The chest.

void LootManager::AddRewards(const std::vector<RewardName>& kinds) {
    rewards.SetActive(false);
    rewardsCanvas.SetGroupAlpha(0);
    message.SetActive(false);
    CrackerVFX1.SetActive(false);
    CrackerVFX2.SetActive(false);
    // The button stays off until AppearContinueText, so a tap cannot leave while the chest is
    // still falling or opening.
    bgButton.SetInteractable(false);
    auto* manager = RewardManager::instance();
    for (RewardName name : kinds) {
        // Without a manager there are no cards, but the chest still plays and still reaches its
        // continue button.
        if (!manager) break;
        engine::Node node = engine::Instantiate("RewardCard", rewards.node());
        auto* card = node.Get<RewardTemplate>();
        card->Fill(manager->Kind(name));
        cards.push_back(card);
    }
    StartRoutine(ChestAnimation());
}

// With the default timings the chest lands at 0.55 s, opens at 0.9 s and accepts a tap at 2.0 s.
// The waits use real time like the fall itself; game-time waits would not advance while the time
// scale is 0.
engine::Routine LootManager::ChestAnimation() {
    chestImage.SetSource("art/liveops/chest_closed");
    constexpr float dropHeight = 900;
    // Lifts the chest 900 above its laid-out place, and the relative move down by the same amount
    // brings it back exactly there.
    chest.SetAnchoredPosition(chest.anchoredPosition() + QVector2D(0, dropHeight));
    chest.TweenMoveBy({0, -dropHeight}, fallTime).Ease(Ease::OutBounce).RealTime();
    co_await engine::RealTime(fallTime);
    PlayFallAudio();
    co_await engine::RealTime(openDelay);
    PlayRewardsAnim();
    co_await engine::RealTime(continueDelay);
    AppearContinueText();
}

void LootManager::PlayFallAudio() {
    PlayGame("sound/rewards/chest_land");
    CommonUtilities::VibrateDevice();
}

void LootManager::PlayRewardsAnim() {
    chestImage.SetSource("art/liveops/chest_open");
    if (auto* audio = AudioController::con())
        audio->PlayGameSFX1(engine::LoadClip("sound/rewards/reward"), false);
    rewards.SetActive(true);
    engine::To(shell::GroupAlpha(watch(), rewardsCanvas), 1.0f, dealTime).RealTime();
    const int count = int(cards.size());
    // An empty list is harmless: FitCards takes its first branch and does not divide by the count,
    // and the loop below deals nothing.
    const CardFit fit = FitCards(count, moveAmt);
    for (int i = 0; i < count; ++i)
        cards[size_t(i)]->Deal(CardDirection(i, count, moveAngle), fit, rewadsIdleAmplitude);
    engine::Delay(CrackerVFX1Delay, [this] { Fire(CrackerVFX1, "sound/rewards/firecracker"); },
                  {.owner = watch()});
    engine::Delay(CrackerVFX2Delay, [this] { Fire(CrackerVFX2, "sound/rewards/firework_whistle"); },
                  {.owner = watch()});
}

void LootManager::Fire(const engine::Particles& cracker, const char* clip) {
    constexpr float burstSeconds = 0.3f;
    PlayGame(clip);
    cracker.SetActive(true);
    cracker.Play();
    // The callback runs after Fire has returned, so it captures cracker by value and not through
    // the reference parameter.
    engine::Delay(burstSeconds, [cracker] { cracker.Stop(); }, {.owner = watch()});
}

void LootManager::AppearContinueText() {
    bgButton.SetInteractable(true);
    // Clears earlier listeners first, so calling this again does not make one tap run onContinue
    // twice.
    bgButton.RemoveAllListeners();
    bgButton.AddListener(
        [this] {
            bgButton.SetInteractable(false);
            if (onContinue) onContinue();
        },
        watch());
    message.SetText("Tap to continue");
    message.SetActive(true);
    PlayMessageAnimation();
}

void LootManager::PlayMessageAnimation() {
    // Stops the previous pulse by its id, so that two endless scale tweens do not run on the
    // message together.
    engine::KillTweens("M_Anim");
    message.TweenScale(messageEndScale, messageAnimDuration)
        .Loops(kForever, engine::Loop::Yoyo)
        .Id("M_Anim")
        .RealTime();
}

// The screen.

void RewardScreen::Start() {
    auto* rewards = RewardManager::instance();
    // Over the menus the chest has no backdrop of its own: the menus and their falling petals show through.
    if (rewards && rewards->hideBG) {
        if (auto* hub = UserInterface::instance()) hub->PlayStartFall();
        background.SetAlpha(0);
    }
    const QStringList& lines = dialogues;
    if (rewards && rewards->islastRewardOfGameStart) {
        // The flag is used up here: this chest shows the first line, and later ones draw from the
        // whole list. value(0) gives an empty string when the list is empty, where indexing would
        // be out of range.
        rewards->islastRewardOfGameStart = false;
        dialogueText.SetText(lines.value(0));
    } else if (!lines.isEmpty()) {
        dialogueText.SetText(lines[engine::looks().Range(0, int(lines.size()))]);
    }
    Spin(vuvuvavShine, vuvuvavShineDuration);
    auto* loot = GetInChildren<LootManager>();
    // Set before AddRewards starts the routine, so the callback is in place by the time the button
    // is enabled.
    loot->onContinue = [this] { Continue(); };
    loot->AddRewards(rewards ? rewards->activeRewards : std::vector<RewardName>{});
}

void RewardScreen::Continue() {
    // exchange returns the old value while setting the new one, so the first call passes and later
    // ones stop here. leaving is not reset, which allows one exit for each screen object.
    if (std::exchange(leaving, true)) return;
    auto* hub = UserInterface::instance();
    auto* rewards = RewardManager::instance();
    const PlayerSaveData& model = liveops::RunTimeData();
    const auto match = CurrentMatch();
    const ChestExitFacts facts{
        .matchLoaded = match.has_value(),
        .tutorialMatch = match && match->tutorial,
        .rewardDoubled = hub && hub->rewardDoubled,
        .removeAds = model.removeAdsBought,
        .premium = liveops::PremiumVersion(),
        .totalWins = model.totalWins,
        .totalJigsawSolved = model.totalJigsawSolved,
        .completedPuzzles = model.storyPuzzlesProgress.completedPuzzles,
        .returnScreen = rewards ? rewards->returnScreen : ScreenNames::LevelSelectionScreen,
    };
    // Cleared only after facts has copied it. Clearing it earlier would make a doubled reward look
    // undoubled and let the interstitial through.
    if (match && hub) hub->rewardDoubled = false;
    auto* ads = GoogleAdManger::instance();
    // When there is no advertisement manager, the tap returns directly even if the rule asks for
    // an interstitial.
    if (ChestShowsInterstitial(facts) && ads) {
        ads->ShowInterstitialAd();
        return;
    }
    ReturnToSource();
}

void RewardScreen::ReturnToSource() {
    auto* hub = UserInterface::instance();
    auto* rewards = RewardManager::instance();
    if (hub && rewards) hub->SwitchScreen(rewards->returnScreen, false);
}
