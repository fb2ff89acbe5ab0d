/*
 * The two popups pass the outcome along through flags on the hub. The loading popup waits, asks
 * for an advertisement for each requester it finds among the shown screens and hub flags, and
 * swaps to the notice when `failedReloadRewardAd` fires. Leaving the notice sets the requester's
 * success flag and then opens that requester's popup. For the game-over screen this is the black
 * popup, which uses up its flags, credits the wallet first and opens the chest afterwards.
 */
#include "liveops/ad_popups.h"

#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "liveops/booster_manager.h"
#include "liveops/google_ad_manger.h"
#include "liveops/live_features.h"
#include "liveops/reward_manager.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(AdLoadingPopup);
ENGINE_BEHAVIOUR(BlackPopup);

namespace {
// Goes to both `SetRewardCounts` and `GiveReward`, so that the credit and the chest's opening
// refer to the same reward entry.
constexpr int battleIndex = 5;
}

void AdLoadingPopup::Awake() {
    BaseScreen::Awake();
    rewardAdFailed = false;
    failedParent.SetActive(false);
    // Both ways out stay hidden while the advertisement is loading; `ShowAdFailedPopup` brings
    // them back.
    deselectButton.SetActive(false);
    backButton.SetActive(false);
    deselectButton.AddListener([this] { ExitPopup(); }, watch());
    backButton.AddListener([this] { ExitPopup(); }, watch());
}

void AdLoadingPopup::Start() {
    engine::KillTweensOf(vuvuvavShine.object());
    // Each loop adds another half turn to the last, so a full turn takes 15 seconds and the shine
    // never jumps back. Real time keeps it turning while the time scale is 0.
    vuvuvavShine.TweenRotation(-180, 7.5f)
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Incremental)
        .RealTime();
    // Reopened on the notice after an advertisement failed to show: nothing more to ask for.
    if (!rewardAdFailed) StartRoutine(AskForAdvertisement());
}

void AdLoadingPopup::OnEnable() {
    if (auto* features = LiveFeatures::instance())
        features->failedReloadRewardAd.Subscribe(this, &AdLoadingPopup::ShowAdFailedPopup);
}

void AdLoadingPopup::OnDisable() {
    if (auto* features = LiveFeatures::instance())
        features->failedReloadRewardAd.Unsubscribe(this, &AdLoadingPopup::ShowAdFailedPopup);
}

engine::Routine AdLoadingPopup::AskForAdvertisement() {
    // Real time: the game-over flow holds the time scale at 0.
    co_await engine::RealTime(2);
    auto* hub = UserInterface::instance();
    auto* manager = GoogleAdManger::instance();
    if (!hub || !manager) co_return;
    const bool missions = hub->IsScreenShown(ScreenNames::DailyMissions);
    const bool gameOver = hub->IsScreenShown(ScreenNames::GameOver);
    if (missions) manager->ShowRewardedAd(ScreenNames::DailyMissions, this);
    if (gameOver) manager->ShowRewardedAd(ScreenNames::GameOver, this);
    if (hub->showPiggyRewardAd) manager->ShowRewardedAd(ScreenNames::DailyRewardPopup, this);
    if (hub->showRouletteRewardAd) manager->ShowRewardedAd(ScreenNames::ZuzuvidRoulette, this);
}

void AdLoadingPopup::ShowAdFailedPopup() {
    rewardAdFailed = true;
    auto* hub = UserInterface::instance();
    // `BlackPopup::Start` returns at once unless this is set, so it has to be set before
    // `ExitPopup` opens that popup.
    if (hub) hub->gameoverRewardAdStarted = true;
    loadingParent.SetActive(false);
    failedParent.SetActive(true);
    deselectButton.SetActive(true);
    backButton.SetActive(true);
    // The missions screen is served here, as soon as the failure is known; `ExitPopup` has no
    // branch for it.
    if (hub && hub->IsScreenShown(ScreenNames::DailyMissions)) {
        if (auto* features = LiveFeatures::instance()) features->EarnAdMission();
        hub->SwitchScreen(ScreenNames::DailyMissions);
    }
}

void AdLoadingPopup::ExitPopup() {
    ClosePopup(false);
    auto* hub = UserInterface::instance();
    // Without a failure the exit only closes the popup and grants nothing.
    if (!rewardAdFailed || !hub) return;
    if (hub->IsScreenShown(ScreenNames::GameOver)) {
        hub->gameoverRewardAdSuccess = true;
        hub->ShowPopup(ScreenNames::BlackPopup, {}, true);
    }
    if (hub->showPiggyRewardAd) {
        hub->piggyRewardAdSuccess = true;
        // The request flag is dropped with the grant; left set, the next loading popup would ask
        // for the piggy's advertisement again and its exit would grant a second reward.
        hub->showPiggyRewardAd = false;
        hub->ShowPopup(ScreenNames::DailyRewardPopup, {}, true);
    }
    if (hub->showRouletteRewardAd) {
        hub->rouletteRewardAdSuccess = true;
        hub->showRouletteRewardAd = false;
        hub->ShowPopup(ScreenNames::ZuzuvidRoulette, {}, true);
    }
}

void BlackPopup::Start() {
    auto* hub = UserInterface::instance();
    if (!hub || !hub->gameoverRewardAdStarted) return;
    // Cleared at once, and the success flag just below, so that a second black popup cannot credit
    // the same outcome again.
    hub->gameoverRewardAdStarted = false;
    // The credit is kept in the save at once, so that a stop in the next second loses nothing; the chest
    // opens a second later, from the application, even if the popup is gone by then.
    const bool watched = std::exchange(hub->gameoverRewardAdSuccess, false);
    if (watched) hub->rewardDoubled = true;
    CreditGameOverReward(watched);
    engine::Delay(1,
                  [popup = watch(), self = this] {
                      if (auto* rewards = RewardManager::instance())
                          rewards->GiveReward(RewardSource::BattleWin, battleIndex);
                      if (popup.Alive()) UserInterface::instance()->DestryPopup(self, false, false, true);
                  },
                  {.owner = engine::ApplicationOwner()});
}

void CreditGameOverReward(bool watched) {
    auto* rewards = RewardManager::instance();
    if (!rewards || !watched) return;
    // The old amounts must leave the wallet before the coins are tripled. With 100 coins credited,
    // 100 are taken back, the count becomes 300, and 300 are credited again. The boosters are
    // taken back and credited again unchanged.
    if (auto* wallet = BoosterManager::instance())
        wallet->ModifyBoosterCounts(-rewards->battleRerollCount, -rewards->battleRecardCount,
                                    -rewards->battleRewindCount, -rewards->battleCoinsCount, false);
    rewards->battleCoinsCount *= 3;
    rewards->SetRewardCounts(RewardSource::BattleWin, battleIndex);
}
