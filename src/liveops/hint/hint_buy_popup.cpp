/*
 * Sells one hint against the coin wallet. Start reads the `HintData` passed as screen parameters
 * and gives the buy button one of two listeners, so a press leads either to Purchase or to
 * NotEnoughCoins. Purchase debits first, then raises the event of the asking mode and closes the
 * popup. The shine and the refusal text run as named tweens, which are stopped by name when the
 * popup is destroyed.
 */
#include "liveops/hint/hint_buy_popup.h"

#include "core/audio_controller.h"
#include "core/event_manager.h"
#include "core/helper_script.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/tween.h"
#include "liveops/booster_manager.h"
#include "shell/signin/shine.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(HintBuyPopup);

namespace {

// The screens that ask for hints, each with its event.
bool AsksForHints(ScreenNames screen) {
    return screen == ScreenNames::StoryPuzzleScreen || screen == ScreenNames::JigSawGameScreen;
}

}  // namespace

void HintBuyPopup::Start() {
    data = screenParams().value<HintData>();
    if (auto* wallet = BoosterManager::instance())
        coinCount.SetText(HelperScript::ModifyNumberFormat(QString::number(wallet->GetCoinCount()), true));
    price.SetText(QString::number(data.currentPrice));
    notEnoughCoins.SetAlpha(0);
    SetupButtons();
}

void HintBuyPopup::OnDestroy() {
    engine::KillTweens("HintBuyShort");
    engine::KillTweens("HintBuyShine");
}

void HintBuyPopup::SetupButtons() {
    backButton.RemoveAllListeners();
    backButton.AddListener([this] { CloseHintPopup(); }, watch());
    hintBuyButton.RemoveAllListeners();
    // The comparison includes equality: at a price of 50, a balance of 50 buys and 49 gets the
    // refusal listener. Without a wallet nothing is affordable.
    const auto* wallet = BoosterManager::instance();
    // A screen that does not ask for hints would pay for nothing, so it cannot buy.
    const bool affordable =
        wallet && wallet->GetCoinCount() >= data.currentPrice && AsksForHints(data.currenScreen);
    hintBuyButton.Set("affordable", affordable);
    engine::KillTweens("HintBuyShine");
    shineMat.Set("_ShineLocation", 0.0f);
    if (affordable) {
        signin::StartShine(watch(), shineMat, 1, 1, "HintBuyShine");
        hintBuyButton.AddListener([this] { Purchase(); }, watch());
    } else {
        hintBuyButton.AddListener([this] { NotEnoughCoins(); }, watch());
    }
}

void HintBuyPopup::Purchase() {
    // The first press sets the flag and nothing here clears it, so a later press cannot debit
    // again, even once CloseHintPopup has made the button interactable.
    if (std::exchange(bought, true)) return;
    hintBuyButton.SetInteractable(false);
    backButton.RemoveAllListeners();
    if (auto* wallet = BoosterManager::instance())
        wallet->ModifyBoosterCounts(0, 0, 0, -data.currentPrice, false);
    if (data.currenScreen == ScreenNames::StoryPuzzleScreen) EventManager::StoryHintEventCaller();
    if (data.currenScreen == ScreenNames::JigSawGameScreen) EventManager::JigsawHintEventCaller();
    CloseHintPopup();
}

void HintBuyPopup::NotEnoughCoins() {
    if (auto* audio = AudioController::con())
        audio->PlayUISFX(engine::LoadClip(pebbleSfx->toStdString()), false);
    // A repeated press ends the running fade and restarts it from transparent. Two yoyo loops of
    // 0.5 seconds bring the text to full alpha and back to 0 in one second, in real time, so a
    // stopped time scale does not hold it.
    engine::KillTweens("HintBuyShort");
    notEnoughCoins.SetAlpha(0);
    notEnoughCoins.TweenAlpha(1, 0.5f).Loops(2, engine::Loop::Yoyo).RealTime().Id("HintBuyShort");
}

void HintBuyPopup::CloseHintPopup() {
    if (auto* hub = UserInterface::instance()) hub->DestryPopup(this, true, false, true);
    hintBuyButton.SetInteractable(true);
}
