/*
 * Loads full-screen advertisements into slots and leads the player on once one has ended. A slot
 * is an id, 0 when empty: Request fills it, Ready picks one that can be shown, and Discard empties
 * it. Most loaders skip a filled slot, so a used one must be discarded before its loader runs
 * again. SDK callbacks go through a watch on this object, since they may arrive after it is
 * destroyed. Rewarded advertisements follow their own gate and stay available when the others have
 * been removed.
 */
#include "liveops/google_ad_manger.h"

#include "core/running_match.h"
#include "engine/core/clock.h"
#include "liveops/ad_popups.h"
#include "liveops/live_features.h"
#include "liveops/live_ops_context.h"
#include "liveops/reward_manager.h"
#include "platform/services.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(GoogleAdManger);

using platform::AdFormat;

namespace {
UserInterface* Hub() {
    return UserInterface::instance();
}
void SwitchTo(ScreenNames screen) {
    if (auto* hub = Hub()) hub->SwitchScreen(screen, false);
}
}  // namespace

platform::Advertising& GoogleAdManger::Sdk() {
    return platform::services().ads();
}
const platform::AdUnits& GoogleAdManger::Units() {
    return platform::services().settings().ads;
}
bool GoogleAdManger::Shown(ScreenNames screen) {
    return Hub() && Hub()->IsScreenShown(screen);
}

void GoogleAdManger::Awake() {
    SingletonBaseClass::Awake();
    // Only the singleton's instance goes on to fill the placements and hook itself into the hub.
    if (!IsInstance()) return;
    jigsawBanner = {.unitId = Units().bannerJigsaw, .screen = ScreenNames::JigSawGameScreen};
    storyBanner = {.unitId = Units().bannerStory, .screen = ScreenNames::StoryPuzzleScreen};
    auto* hub = Hub();
    if (!hub) return;
    // These hooks capture this object, so OnDestroy has to clear them before it goes.
    hub->appOpenAdShower = [this] { ShowAppOpenAd(); };
    hub->adLoader = [this] {
        Run(LoadAppOpenAds());
        Run(LoadInterAD());
    };
    hub->rewardAd1Loaded = [this] { return _adRewardOne != 0 && Sdk().CanShow(_adRewardOne); };
    hub->rewardAd2Loaded = [this] { return _adRewardTwo != 0 && Sdk().CanShow(_adRewardTwo); };
}

void GoogleAdManger::Start() {
    if (IsInstance()) Run(StartUp());
}

void GoogleAdManger::OnDestroy() {
    // A duplicate must not clear the hooks, which belong to the live instance.
    if (!IsInstance()) return;
    if (auto* hub = Hub()) {
        hub->appOpenAdShower = hub->adLoader = {};
        hub->rewardAd1Loaded = hub->rewardAd2Loaded = {};
    }
}

void GoogleAdManger::Run(engine::Routine routine) {
    StartRoutine(std::move(routine));
}

// Wraps an event so that it does nothing once this object is gone. The events capture this object
// or references to its members, so the check has to come before the event runs.
std::function<void()> GoogleAdManger::Guarded(std::function<void()> event) {
    return [alive = watch(), event = std::move(event)] {
        if (alive.Alive()) event();
    };
}

// For events that carry a text: the text is dropped and the same guard applies.
std::function<void(QString)> GoogleAdManger::GuardedText(std::function<void()> event) {
    return [guarded = Guarded(std::move(event))](const QString&) { guarded(); };
}

bool GoogleAdManger::RemoveAds() {
    return liveops::RunTimeData().removeAdsBought;
}

// The premium version blocks both kinds of advertisement, while a purchase of their removal blocks
// only the full-screen kind. Such a player can therefore still watch one for a reward.
bool GoogleAdManger::Blocked(Gate gate) const {
    return liveops::PremiumVersion() || (gate == Gate::FullScreen && RemoveAds());
}

engine::Routine GoogleAdManger::StartUp() {
    co_await engine::GameTime(2);
    // The adapters' states are not needed: loading starts regardless.
    Sdk().Initialize([](const platform::Result<>&) {});
    Run(LoadRewardAD());
}

void GoogleAdManger::Request(AdFormat format, const QString& unitId, AdId& slot,
                             const std::function<void(bool loaded)>& report) {
    // The slot is captured by reference and belongs to this object, so the watch is checked before
    // it is touched. An advertisement that arrives too late is destroyed here, as no slot will
    // ever hold its id.
    Sdk().Load(format, unitId, [alive = watch(), &slot, report](const platform::Result<AdId>& result) {
        const bool loaded = result.ok() && result.value != 0;
        if (!alive.Alive()) {
            if (loaded) Sdk().Destroy(result.value);
            return;
        }
        if (loaded && slot == 0)
            slot = result.value;
        else if (loaded)
            Sdk().Destroy(result.value);  // a second request for a slot filled meanwhile
        // Reports whether the load succeeded, not whether the slot took the result: a surplus
        // advertisement that was just destroyed still reports true.
        if (report) report(loaded);
    });
}

void GoogleAdManger::Discard(AdId& slot) {
    // The exchange empties the slot before Destroy is called, so a second Discard of the same slot
    // does nothing.
    if (slot != 0) Sdk().Destroy(std::exchange(slot, 0));
}

// Prefers the first slot and returns the slot itself, not its id, so that callers can tell which
// one was chosen and empty it later. A filled slot that the SDK cannot show is passed over, and
// null means neither can be shown.
GoogleAdManger::AdId* GoogleAdManger::Ready(AdId& one, AdId& two) {
    if (one != 0 && Sdk().CanShow(one)) return &one;
    if (two != 0 && Sdk().CanShow(two)) return &two;
    return nullptr;
}

// Loading.

engine::Routine GoogleAdManger::LoadRewardAD() {
    if (Blocked(Gate::Rewarded)) co_return;
    if (auto* hub = Hub()) {
        hub->ShowRewardAd1Status(false, true);
        hub->ShowRewardAd2Status(false, true);
    }
    // A filled slot is kept, so calling this again, as the daily missions screen does on Start,
    // requests only what is lacking. The second slot is looked at after the wait, when its state
    // may have changed.
    if (_adRewardOne == 0) Request(AdFormat::Rewarded, Units().rewardedOne, _adRewardOne);
    co_await engine::GameTime(2);
    if (_adRewardTwo == 0) Request(AdFormat::Rewarded, Units().rewardedTwo, _adRewardTwo);
}

engine::Routine GoogleAdManger::LoadInterAD() {
    if (Blocked(Gate::FullScreen)) co_return;
    const auto report = [](bool loaded) {
        liveops::LogEvent(loaded ? "Interstitial_Loading_Successful" : "Interstitial_Loading_Failed");
    };
    if (_interstitialAd == 0) Request(AdFormat::Interstitial, Units().interstitial, _interstitialAd, report);
    co_await engine::GameTime(2);
    if (_interstitialAdTwo == 0)
        Request(AdFormat::Interstitial, Units().interstitialTwo, _interstitialAdTwo, report);
}

engine::Routine GoogleAdManger::LoadAppOpenAds() {
    if (Blocked(Gate::FullScreen)) co_return;
    // Unlike the interstitials, an app-open advertisement already held is thrown away and
    // requested anew on each call.
    Discard(appOpenAd);
    Request(AdFormat::AppOpen, Units().appOpen, appOpenAd);
    co_await engine::GameTime(3);
    Discard(appOpenAd2);
    Request(AdFormat::AppOpen, Units().appOpenTwo, appOpenAd2);
}

engine::Routine GoogleAdManger::LoadMidGameInterAD() {
    if (Blocked(Gate::FullScreen)) co_return;
    if (_midgameinterstitialAd == 0)
        Request(AdFormat::Interstitial, Units().midGameInterstitial, _midgameinterstitialAd);
    co_await engine::GameTime(2);
}

// Interstitials.

void GoogleAdManger::LeadOn() {
    if (CurrentMatch()) {
        SwitchTo(ScreenNames::Loading);
    } else if (auto* rewards = RewardManager::instance()) {
        SwitchTo(rewards->returnScreen);
    }
}

void GoogleAdManger::ShowInterstitialAd() {
    // With advertisements removed or none ready, the player is led on at once, so the flow never
    // waits for a load.
    AdId* slot = RemoveAds() ? nullptr : Ready(_interstitialAd, _interstitialAdTwo);
    if (!slot) {
        LeadOn();
        return;
    }
    // The opening is logged only for an advertisement from the first slot.
    ShowInterstitial(*slot, slot == &_interstitialAd);
}

void GoogleAdManger::ShowInterstitial(AdId& slot, bool logOpened) {
    // The player is led on once, by whichever of closed and failed comes first.
    auto ended = std::make_shared<bool>(false);
    const auto finish = [this, &slot, ended](bool closed) {
        // The flag is shared by both copies of this function, so if closed and failed both arrive,
        // the second finds it set and stops.
        if (std::exchange(*ended, true)) return;
        LeadOn();
        if (closed) liveops::LogEvent("Interstitial_Closed");
        // Emptied before the reload, because LoadInterAD requests only for a slot that is 0.
        Discard(slot);
        Run(LoadInterAD());
    };
    platform::AdEvents events;
    events.clicked = Guarded([] { liveops::LogEvent("Interstitial_Clicked"); });
    if (logOpened) events.opened = Guarded([] { liveops::LogEvent("Interstitial_Played"); });
    events.closed = Guarded([finish] { finish(true); });
    events.failedToShow = GuardedText([finish] { finish(false); });
    Sdk().Show(slot, std::move(events));
}

// Rewarded.

void GoogleAdManger::ShowRewardedAd(ScreenNames screenName, BaseScreen* screen) {
    // Advertisement removal is not checked here, since rewarded ones are still offered after that
    // purchase.
    AdId* slot = Ready(_adRewardOne, _adRewardTwo);
    if (!slot) {
        // The popup may be destroyed during the five-second wait, so a watch on it travels with
        // the pointer.
        Run(TryRelaodAd(screenName, screen ? screen->watch() : engine::Watch(), screen));
        return;
    }
    ShowRewarded(*slot, screenName, screen);
}

void GoogleAdManger::ShowRewarded(AdId& slot, ScreenNames screenName, BaseScreen* screen) {
    auto* hub = Hub();
    if (hub) {
        if (&slot == &_adRewardOne)
            hub->ShowRewardAd1Status(false, true);
        else
            hub->ShowRewardAd2Status(false, true);
        hub->DestryPopup(screen, false, screenName != ScreenNames::DailyMissions, false);
        hub->gameoverRewardAdStarted = true;
        // Cleared before the show, so that a reward earned from an earlier advertisement is not
        // taken for this one's.
        hub->piggyRewardAdSuccess = false;
        hub->rouletteRewardAdSuccess = false;
    }
    platform::AdEvents events;
    events.earned = Guarded([this, screenName] { OnRewardEarned(screenName); });
    events.closed = Guarded([this, &slot] { OnRewardedClosed(slot); });
    events.failedToShow = GuardedText([this, &slot] { OnRewardedFailed(slot); });
    Sdk().Show(slot, std::move(events));
}

// Goes by the screen that asked for the advertisement, not the one shown now. The daily mission is
// credited at once, while the other cases only set a flag on the hub; any other screen gets
// nothing here.
void GoogleAdManger::OnRewardEarned(ScreenNames screenName) {
    auto* hub = Hub();
    switch (screenName) {
        case ScreenNames::DailyMissions:
            if (auto* features = LiveFeatures::instance()) features->EarnAdMission();
            break;
        case ScreenNames::GameOver:
            if (hub) hub->gameoverRewardAdSuccess = true;
            break;
        case ScreenNames::DailyRewardPopup:
            if (hub) hub->piggyRewardAdSuccess = true;
            break;
        case ScreenNames::ZuzuvidRoulette:
            if (hub) hub->rouletteRewardAdSuccess = true;
            break;
        default: break;
    }
}

void GoogleAdManger::OnRewardedClosed(AdId& slot) {
    auto* hub = Hub();
    if (hub) {
        if (Shown(ScreenNames::DailyMissions)) hub->SwitchScreen(ScreenNames::DailyMissions);
        if (Shown(ScreenNames::GameOver)) hub->ShowPopup(ScreenNames::BlackPopup, {}, true);
        // The flag is passed by reference, because ShowPopupLater clears it only after its delay,
        // just before the popup opens.
        if (hub->showPiggyRewardAd)
            Run(ShowPopupLater(hub->showPiggyRewardAd, ScreenNames::DailyRewardPopup));
        if (hub->showRouletteRewardAd)
            Run(ShowPopupLater(hub->showRouletteRewardAd, ScreenNames::ZuzuvidRoulette));
    }
    // If the slot was already emptied by a failure, the reload has been started there and is not
    // repeated.
    if (slot != 0) {
        Discard(slot);
        Run(LoadRewardAD());
    }
}

// The asking popup is already closed: the advertisement is discarded, another is loaded, and the loading
// popup reopens on its failure notice, whose exit grants the reward as when no advertisement was had.
void GoogleAdManger::OnRewardedFailed(AdId& slot) {
    // Must come before the reload, which would otherwise find the slot filled and request nothing
    // for it.
    Discard(slot);
    Run(LoadRewardAD());
    auto* hub = Hub();
    if (!hub) return;
    hub->ShowPopup(ScreenNames::AdLoadingPopup, {}, true);
    for (BaseScreen* popup : hub->OpenPopups())
        if (auto* loading = dynamic_cast<AdLoadingPopup*>(popup)) loading->ShowAdFailedPopup();
}

engine::Routine GoogleAdManger::ShowPopupLater(bool& flag, ScreenNames popup) {
    co_await engine::GameTime(0.5f);
    flag = false;
    if (auto* hub = Hub()) hub->ShowPopup(popup, {}, false);
}

// The second chance when no rewarded advertisement was ready: it starts a load, waits five seconds
// and looks once more. It does not loop; if there is still none, the failure event is raised for
// its listeners.
engine::Routine GoogleAdManger::TryRelaodAd(ScreenNames screenName, engine::Watch screen, BaseScreen* popup) {
    Run(LoadRewardAD());
    // Real time: the game-over flow holds the time scale at 0.
    co_await engine::RealTime(5);
    if (Ready(_adRewardOne, _adRewardTwo)) {
        // Passes null if the popup died during the wait, so that the pointer is not used after its
        // object has gone.
        ShowRewardedAd(screenName, screen.Alive() ? popup : nullptr);
        co_return;
    }
    auto* features = LiveFeatures::instance();
    if (features && features->failedReloadRewardAd.Count() > 0) features->failedReloadRewardAd.Raise();
}

// App-open and mid-match.

void GoogleAdManger::ShowAppOpenAd() {
    if (RemoveAds()) return;
    // With none ready, nothing happens and no screen changes, unlike the interstitials, which lead
    // the player on.
    if (AdId* slot = Ready(appOpenAd, appOpenAd2)) {
        platform::AdEvents events;
        events.closed = Guarded([this] {
            // Asked again at closing, as the purchase may have been made since the show. Both
            // slots are emptied, including the one not shown, and a new pair is requested.
            if (!RemoveAds()) {
                Discard(appOpenAd);
                Discard(appOpenAd2);
                Run(LoadAppOpenAds());
            }
            // The match stays paused behind the mid-match offer.
            if (Shown(ScreenNames::MidGameAdpopup)) engine::clock().SetTimeScale(0);
        });
        Sdk().Show(*slot, std::move(events));
    }
}

// Tells beforehand whether an advertisement would appear; ShowMidGameInterstitialAd asks the same
// question before it shows one.
bool GoogleAdManger::CanShowMidGameInterstitial() const {
    return !RemoveAds() && _midgameinterstitialAd != 0 && Sdk().CanShow(_midgameinterstitialAd);
}

void GoogleAdManger::ShowMidGameInterstitialAd() {
    if (!CanShowMidGameInterstitial()) {
        SwitchTo(ScreenNames::GameScreen);
        return;
    }
    auto ended = std::make_shared<bool>(false);
    // Returns the player to the game once, whether the advertisement closed or failed. The slot is
    // left empty: no reload starts here, so the next one depends on a new call to
    // LoadMidGameInterAD.
    const auto finish = [this, ended] {
        if (std::exchange(*ended, true)) return;
        SwitchTo(ScreenNames::GameScreen);
        Discard(_midgameinterstitialAd);
        if (auto* hub = Hub()) hub->canShowAppOpenAds = true;
    };
    platform::AdEvents events;
    // App-open advertisements are held back from the moment this one appears until finish allows
    // them again, so that one does not follow on top of the other.
    events.impression = Guarded([] {
        if (auto* hub = Hub()) hub->canShowAppOpenAds = false;
    });
    events.closed = Guarded(finish);
    events.failedToShow = GuardedText(finish);
    Sdk().Show(_midgameinterstitialAd, std::move(events));
}
