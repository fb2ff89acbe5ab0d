/*
 * Sells one bundle of the booster kind that the hub names in `rewardToBuy`. Start keeps the time
 * scale it found, switches to the default speed, shows the kind and wires the buy button to either
 * the purchase or the notice of too few coins. A purchase pays first, then sends the icons flying,
 * and leaves the popup's removal to a delay that the application owns. The back button removes the
 * popup at once. Both ways out clear `BuyPopupOpen` and bring back the stored time scale.
 */
#include "liveops/booster_buy_popup.h"

#include <algorithm>

#include "core/audio_controller.h"
#include "core/constant_vars.h"
#include "core/helper_script.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/clock.h"
#include "engine/time/delay.h"
#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "liveops/booster_manager.h"
#include "liveops/booster_purchase.h"
#include "liveops/reward_manager.h"
#include "liveops/timed/reward_flight.h"
#include "shell/ui_tweens.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(BoosterBuyPopup);

namespace {

constexpr float leaveAfterPurchase = 0.5f;
constexpr const char* shineId = "BoosterBuyShine";
constexpr const char* shortId = "NECOINS";
}  // namespace

void BoosterBuyPopup::Start() {
    auto* hub = UserInterface::instance();
    auto* wallet = BoosterManager::instance();
    if (!hub || !wallet) return;
    hub->BuyPopupOpen = true;
    backButton.RemoveAllListeners();
    backButton.AddListener([this] { CloseBoosterPopup(); }, watch());
    // Has to be read before the next line changes it; both ways out restore this value.
    currentTimeScale = engine::clock().TimeScale();
    engine::clock().SetTimeScale(ConstantVars::DEFAULT_SPEED());
    currentReward = FindReward(CurrentRewardKinds(), hub->rewardToBuy);
    // For an unknown kind the back button already works and the time scale is already stored, so
    // the popup can still be closed properly.
    if (!currentReward) return;
    ShowKind(*currentReward);
    UpdateCoinAmt();
    wallet->updateCoinCounts.Subscribe(this, &BoosterBuyPopup::UpdateCoinAmt);
    notEnoughCoinsTextMesh.SetAlpha(0);
    boosterBuyButton.RemoveAllListeners();
    // Decided once, on opening: a later change of the coins refreshes the counter but does not
    // rewire the button.
    if (wallet->CanBuy(currentReward->rewardName)) {
        StartShine();
        boosterBuyButton.AddListener([this] { Purchase(); }, watch());
    } else {
        shineMat.Set("_ShineLocation", 0);
        shineMat.Set("_Blend", 1);  // grey
        boosterBuyButton.AddListener([this] { NotEnoughCoins(); }, watch());
    }
}

void BoosterBuyPopup::OnDestroy() {
    if (auto* wallet = BoosterManager::instance())
        wallet->updateCoinCounts.Unsubscribe(this, &BoosterBuyPopup::UpdateCoinAmt);
    // The shine loops for ever and its steps write to this popup's material, so it has to end with
    // the popup.
    engine::KillTweens(shineId);
}

void BoosterBuyPopup::ShowKind(const RewardsSO& kind) {
    boosterImage.SetSource(kind.rewardImage);
    boosterImage.SetSize({kind.rewardImageBuyScale, kind.rewardImageBuyScale});
    boosterSecondaryImage.SetActive(kind.rewardName == RewardName::RECARD);
    bundleCount.SetText("x" + QString::number(kind.bundleSize));
    boosterPriceText.SetText(kind.bundlePrice);
    boosterName.SetText(BoosterTitle(kind.rewardName));
    const auto* hub = UserInterface::instance();
    boosterDescription.SetText(kind.Description(hub ? hub->rewindTurns : 0));
}

void BoosterBuyPopup::StartShine() {
    shineMat.Set("_ShineLocation", 0);
    const engine::Property<float> shine{
        watch(), shineMat.object(), [this] { return shineMat.GetFloat("_ShineLocation"); },
        [this](const float& value) { shineMat.Set("_ShineLocation", value); }};
    // One cycle lasts two seconds: a second of rest at 0, then a second's sweep to 1, after which
    // it starts over from 0.
    engine::Sequence(watch())
        .AppendInterval(1)
        .Append(engine::To(shine, 1.0f, 1).Ease(engine::Ease::Linear))
        .Loops(engine::kForever)
        .RealTime()
        .Id(shineId);
}

void BoosterBuyPopup::UpdateCoinAmt() {
    if (auto* wallet = BoosterManager::instance())
        coinCount.SetText(HelperScript::ModifyNumberFormat(QString::number(wallet->GetCoinCount()), true));
}

void BoosterBuyPopup::Purchase() {
    // `bought` is set by the first tap, so a quick second tap cannot pay for another bundle.
    if (std::exchange(bought, true) || !currentReward) return;
    boosterBuyButton.SetInteractable(false);
    // From here only the delay below may remove the popup; a tap on back during the fade would
    // close it a second time.
    backButton.RemoveAllListeners();
    engine::To(shell::GroupAlpha(watch(), fadeOutCanvas), 0.0f, fadeOutDuration).RealTime();
    bundleCount.TweenAlpha(0, fadeOutDuration).RealTime();
    BuyBooster(*currentReward);
    FlyToCounter(*currentReward);
    if (auto* hub = UserInterface::instance()) hub->BuyPopupOpen = false;
    // The popup leaves on its own a moment later; the time scale it found comes back then.
    engine::Delay(leaveAfterPurchase,
                  [popup = watch(), self = this, timeScale = currentTimeScale] {
                      // Restored even if the popup has already gone, from a copy of the value,
                      // since the popup's own field can't be read then. Only the removal needs the
                      // popup alive.
                      engine::clock().SetTimeScale(timeScale);
                      if (auto* hub = UserInterface::instance(); hub && popup.Alive())
                          hub->DestryPopup(self, false, false, false);
                  },
                  {.owner = engine::ApplicationOwner()});
}

// The bought icons fly from the popup to the kind's counter below: the map's, or in a match the HUD's
// button or the rewind offer's. Without a counter in sight nothing flies; the wallet has paid already.
void BoosterBuyPopup::FlyToCounter(const RewardsSO& kind) const {
    auto* hub = UserInterface::instance();
    if (!hub) return;
    const bool onMap = hub->IsScreenShown(ScreenNames::LevelSelectionScreen);
    const char* name = nullptr;
    switch (kind.rewardName) {
        case RewardName::REROLL: name = onMap ? "reRoll" : "reRollButton"; break;
        case RewardName::RECARD: name = onMap ? "reCard" : "reCardButton"; break;
        case RewardName::REWIND: name = onMap ? "reWind" : "rewindButton"; break;
        default: return;
    }
    const auto target = RewardFlight::CounterPoint(QString::fromLatin1(name));
    if (!target) return;
    // Hidden only once a target is known, so the picture stays in place when nothing flies; its
    // position still serves as the starting point.
    boosterImage.SetActive(false);
    // A bundle size of 0 or less still sends one icon.
    RewardFlight::Launch(kind.rewardImage, std::max(1, kind.bundleSize), boosterImage.position(), *target,
                         0.2f, 0.4f);
    // Half a second after the popup has gone the counter takes the bundle with a punch.
    engine::Delay(leaveAfterPurchase + 0.5f,
                  [counter = QString::fromLatin1(name), reward = kind.rewardName] {
                      // Runs one second after the purchase, when the popup is normally gone, so it
                      // works only on copies of the counter's name and the kind.
                      RewardFlight::PunchCounter(counter, reward);
                  },
                  {.owner = engine::ApplicationOwner()});
}

void BoosterBuyPopup::NotEnoughCoins() {
    if (auto* audio = AudioController::con())
        audio->PlayClipOnCellAudioSource(engine::LoadClip(pebbleSfx->toStdString()), false);
    // A repeated tap ends the running fade and starts again from invisible, so that two fades
    // don't pull at the same text.
    engine::KillTweens(shortId);
    notEnoughCoinsTextMesh.SetAlpha(0);
    // The two yoyo loops fade the text in for a second and out for a second, which leaves it
    // invisible again.
    notEnoughCoinsTextMesh.TweenAlpha(1, 1).Loops(2, engine::Loop::Yoyo).Id(shortId);
}

void BoosterBuyPopup::CloseBoosterPopup() {
    auto* hub = UserInterface::instance();
    if (hub) hub->BuyPopupOpen = false;
    engine::clock().SetTimeScale(currentTimeScale);
    if (hub) hub->DestryPopup(this, true, false, true);
    boosterBuyButton.SetInteractable(true);
}
