/*
 * Runs the purchase popup of a shop warrior from opening to the closing tap. Start takes the
 * warrior from the hub's selection and fills the offer; Purchase hands it to the store, whose
 * success callback leads through OnGranted to PlayBuyAnim, while a failure only clears
 * `purchasing`. The hub's `warriorBuyPopupOpen` is raised in Start and lowered on grant, on
 * closing and on destruction.
 */
#include "roster/warrior_buy_popup.h"

#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "liveops/booster_manager.h"
#include "liveops/shop/shop_manager.h"
#include "roster/choose_warrior.h"
#include "roster/coin_price.h"
#include "roster/roster_table.h"
#include "roster/warrior_store.h"
#include "shell/profile/profile_tables.h"
#include "shell/signin/shine.h"
#include "shell/ui_tweens.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(WarriorBuyPopup);

namespace {

// Kinds set to None are skipped: Ruby, None and GreyStone give "Ruby dice, GreyStone castle". All
// None gives an empty text, by which Start hides the free-skin picture.
QString FreeSkinsText(const FreeSkins& skins) {
    QStringList parts;
    if (skins.diceSkin != DiceType::None) parts << SkinName(skins.diceSkin) + " dice";
    if (skins.weaponSkin != WeaponType::None) parts << SkinName(skins.weaponSkin) + " weapon";
    if (skins.castleSkinType != CastleSkinType::None) parts << SkinName(skins.castleSkinType) + " castle";
    return parts.join(", ");
}

}  // namespace

void WarriorBuyPopup::Start() {
    auto* hub = UserInterface::instance();
    hub->warriorBuyPopupOpen = true;
    warrior = hub->chooseWarriorSelection;
    const auto look = profile::Sprites().GetWarriorData(warrior);
    nameImage.SetText(look.name);
    unlockedImage.SetSource(look.avatar);
    const RosterWarrior* entry = Roster().Find(warrior);
    const QString skins = entry ? FreeSkinsText(entry->freeSkins) : QString();
    freeSkinImage.SetActive(!skins.isEmpty());
    freeSkinText.SetText(skins);
    warriorBuyButton.SetLabel(entry ? "Buy for " + warrior_store::PriceText(warrior) : QString());
    backButton.RemoveAllListeners();
    backButton.AddListener([this] { CloseWarriorBuyPopup(); }, watch());
    continueButton.AddListener([this] { CloseWarriorBuyPopup(); }, watch());
    signin::StartButtonShine(watch(), buyShineMat, "WarriorBuyShine");
    warriorBuyButton.AddListener([this] { Purchase(); }, watch());
    coinBalanceButton.AddListener([this] { OpenShop(); }, watch());
    // The first fill is made by hand; after that the wallet's signal refreshes the count until
    // OnDestroy unsubscribes.
    UpdateCoins();
    if (auto* wallet = BoosterManager::instance())
        wallet->updateCoinCounts.Subscribe(this, &WarriorBuyPopup::UpdateCoins);
}

void WarriorBuyPopup::OnDestroy() {
    if (auto* wallet = BoosterManager::instance())
        wallet->updateCoinCounts.Unsubscribe(this, &WarriorBuyPopup::UpdateCoins);
    if (auto* hub = UserInterface::instance()) hub->warriorBuyPopupOpen = false;
}

void WarriorBuyPopup::UpdateCoins() {
    coinCount.SetText(CoinText());
}

void WarriorBuyPopup::Purchase() {
    // `purchasing` stops a second tap while the store is still busy, `isGranted` one after the
    // sale.
    if (purchasing || isGranted) return;
    if (!CommonUtilities::CheckInternetConnection()) return;
    if (auto* audio = AudioController::con()) audio->PlayUISFX(engine::LoadClip("sound/ui/tap"), false);
    // The popup may be gone when the store answers; the grant itself does not need it. A purchase that
    // fails or is cancelled leaves the offer open for another try.
    purchasing = warrior_store::Buy(
        warrior,
        [popup = watch(), self = this] {
            if (popup.Alive()) self->OnGranted();
        },
        [popup = watch(), self = this] {
            if (popup.Alive()) self->purchasing = false;
        });
}

void WarriorBuyPopup::OpenShop() {
    if (!CommonUtilities::CheckInternetConnection()) return;
    auto* hub = UserInterface::instance();
    // After a failed shop start a tap only starts it again; opening the shop screen then takes
    // another tap.
    if (hub->shopInitializeFailed) {
        StartRoutine(ShopManager::TryInitializeIAP());
        return;
    }
    hub->ShowPopup(ScreenNames::ShopScreen, {}, true);
}

void WarriorBuyPopup::OnGranted() {
    isGranted = true;
    auto* hub = UserInterface::instance();
    hub->warriorBuyPopupOpen = false;
    warriorBuyButton.SetInteractable(false);
    // The way back is closed while the chains fall; PlayBuyAnim adds the listener again after two
    // seconds, when the continue button appears.
    backButton.RemoveAllListeners();
    // The cast gives null when the roster screen is not there; the popup then plays its animation
    // without refreshing a roster.
    if (auto* screen = dynamic_cast<ChooseWarrior*>(hub->GetCurrentScreen(ScreenNames::ChooseWarrior))) {
        screen->SetupWarriors();
        if (auto* shown = screen->Find(warrior)) screen->SetPowerCards(*shown, true);
    }
    PlayBuyAnim();
}

// The chains fade from 0 to 0.8 s. At 0.5 s the level text fades in and shrinks from scale 15 to
// 1, done by 0.9 s. At 2 s the sparkle stops and the popup can be closed. Both delays name the
// popup as their owner, because their callbacks use `this`.
void WarriorBuyPopup::PlayBuyAnim() {
    warriorBuyButton.SetActive(false);
    freeSkinImage.SetActive(false);
    coinBalanceParent.SetActive(false);
    lockedImage.TweenAlpha(0, 0.8f).RealTime();
    chainImage.TweenAlpha(0, 0.8f).RealTime();
    warriorLevelText.SetText("Level 1");
    warriorLevelText.SetLocalScale(15);
    if (auto* audio = AudioController::con()) audio->RocketLaunch.Play();
    engine::Delay(0.5f,
                  [this] {
                      engine::To(shell::GroupAlpha(watch(), warriorLevelParent), 1.0f, 0.4f).RealTime();
                      warriorLevelText.TweenScale(1, 0.4f).RealTime();
                      if (auto* audio = AudioController::con()) audio->ShimmerSource.Play();
                      doneSparkleVfx.Play();
                  },
                  {.owner = watch()});
    engine::Delay(2,
                  [this] {
                      doneSparkleVfx.Stop();
                      backButton.AddListener([this] { CloseWarriorBuyPopup(); }, watch());
                      continueButton.SetActive(true);
                      signin::StartButtonShine(watch(), continueShineMat, "WarriorBuyContinueShine");
                  },
                  {.owner = watch()});
}

void WarriorBuyPopup::CloseWarriorBuyPopup() {
    auto* hub = UserInterface::instance();
    hub->warriorBuyPopupOpen = false;
    hub->DestryPopup(this, true, false, true);
}
