// The advertising manager on the embedded provider, by stepped time: each format shown, failed, closed
// early and offline, and what `removeAdsBought` and the premium edition suppress.
#include "core/dev_settings.h"
#include "core/running_match.h"
#include "engine/core/clock.h"
#include "live_ops_fixture.h"
#include "liveops/ad_popups.h"
#include "liveops/booster_manager.h"
#include "liveops/google_ad_manger.h"
#include "liveops/live_features.h"
#include "liveops/reward_manager.h"
#include "liveops/timed/timed_reward_clock.h"
#include "platform/embedded/ads.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"

namespace liveops_test {
namespace {

// The answer a test gives to a rewarded card. What it earns depends on when it is given: after
// `rewardedSeconds` it pays, before that the card closes unpaid.
constexpr int ClaimReward = 0;

class Ads : public LiveOpsTest {
protected:
    // The save is stored before the game opens and the premium flag is set before the five seconds
    // are stepped, so the loads made in that time meet both settings. A test that needs another
    // setting has to pass it here, not change it afterwards.
    void OpenWith(bool removeAds = false, bool premium = false) {
        PlayerSaveData model = Veteran();
        model.removeAdsBought = removeAds;
        StorePlayer(model);
        Open(true);
        DevSettings::instance()->premiumVersion = premium;
        game.Step(5);  // the start-up wait and both rewarded units
        // Questions of other services asked at start (the notifications' permission) are answered.
        while (presenter().Waiting() > 0) presenter().Answer(platform::Presenter::Dismissed);
        // Several tests compare the whole of `switches` or expect no sheet at all, so what the
        // start-up left there must go first.
        presenter().sheets.clear();
        switches.clear();
    }
    platform::HeadlessPresenter& presenter() { return services->headlessPresenter(); }
    // Start-up loads only the rewarded units, so a test that wants an interstitial calls this. The
    // three seconds let the load finish; with advertisements removed the slot stays 0 even so.
    void LoadInterstitials() {
        ads().Run(ads().LoadInterAD());
        game.Step(3);
    }
    bool PopupOpen(ScreenNames name) {
        for (BaseScreen* popup : hub().OpenPopups())
            if (popup->screenName() == name) return true;
        return false;
    }
    // Opens the ad-loading popup as an asking feature would; it asks for the advertisement after 2 s.
    void AskForReward() {
        // The step goes just past the popup's two-second wait. On return the request has been
        // made, and a loaded unit already has its card up with its countdown running.
        hub().ShowPopup(ScreenNames::AdLoadingPopup, {}, true);
        game.Step(2.1);
    }
    void Switch(ScreenNames screen) {
        hub().SwitchScreen(screen);
        game.Step(1);
    }
    // Finds the popup by its type, to reach its `rewardAdFailed`. The result is null while no such
    // popup is open, which is also the state while an advertisement's card is up.
    AdLoadingPopup* Loading() {
        for (BaseScreen* popup : hub().OpenPopups())
            if (auto* loading = dynamic_cast<AdLoadingPopup*>(popup)) return loading;
        return nullptr;
    }
};

TEST_F(Ads, AnInterstitialLeadsOnOnceWhenItCloses) {
    OpenWith();
    LoadInterstitials();
    // The id is kept because the slot is filled again after the card closes; only a comparison of
    // ids tells a new unit from the old one.
    const platform::AdId shown = ads()._interstitialAd;
    ASSERT_NE(shown, 0);
    rewards().returnScreen = ScreenNames::GameOver;
    ads().ShowInterstitialAd();
    game.Step(0.2);
    EXPECT_TRUE(switches.empty()) << "the card is still up";
    ASSERT_TRUE(presenter().Answer(0));
    game.Step(0.2);
    // Comparing the whole list also proves the "once": a second switch would make it longer.
    EXPECT_EQ(switches, std::vector<ScreenNames>{ScreenNames::GameOver});
    EXPECT_EQ(CountOf("Interstitial_Played"), 1u);
    EXPECT_EQ(CountOf("Interstitial_Closed"), 1u);
    EXPECT_NE(ads()._interstitialAd, shown) << "discarded and loaded again";
    // Needed beside the check above, since a slot that was only cleared would hold 0 and differ
    // from the old id too.
    EXPECT_NE(ads()._interstitialAd, 0);
}

TEST_F(Ads, DuringAMatchAnInterstitialLeadsToTheLoadingScreen) {
    OpenWith();
    LoadInterstitials();
    // A probe that returns a match makes the manager see one in progress. No `returnScreen` is set
    // here, as the match alone decides that the way leads to Loading.
    SetMatchProbe([] { return std::optional<RunningMatch>(RunningMatch{}); });
    ads().ShowInterstitialAd();
    game.Step(0.2);
    ASSERT_TRUE(presenter().Answer(0));
    game.Step(0.2);
    SetMatchProbe({});
    EXPECT_EQ(switches, std::vector<ScreenNames>{ScreenNames::Loading});
}

TEST_F(Ads, AnInterstitialThatFailsToShowLeadsOnToo) {
    OpenWith();
    LoadInterstitials();
    // The last argument limits the fault to one call; without it every call goes on failing, as
    // the jigsaw banner's test uses it.
    services->faults().Set(platform::Service::Ads, "Show", platform::Fault::Fail, 1);
    rewards().returnScreen = ScreenNames::GameOver;
    ads().ShowInterstitialAd();
    game.Step(0.2);
    EXPECT_EQ(switches, std::vector<ScreenNames>{ScreenNames::GameOver});
    // The closing is logged only for a card that was really up, though the player is led on in
    // both cases.
    EXPECT_EQ(CountOf("Interstitial_Closed"), 0u);
}

class InterstitialGate : public Ads, public testing::WithParamInterface<bool> {};

TEST_P(InterstitialGate, WithoutAnInterstitialOrWithAdsRemovedTheCallerGoesOnAtOnce) {
    const bool removeAds = GetParam();
    OpenWith(removeAds);
    // The two cases reach an empty slot by different ways: with advertisements removed a load is
    // asked for and refused, otherwise none is asked for.
    if (removeAds) LoadInterstitials();
    EXPECT_EQ(ads()._interstitialAd, 0);
    rewards().returnScreen = ScreenNames::GameOver;
    ads().ShowInterstitialAd();
    // No time is stepped after the call, so the switch has to happen inside `ShowInterstitialAd`
    // itself and not in a later frame.
    EXPECT_EQ(switches, std::vector<ScreenNames>{ScreenNames::GameOver});
    EXPECT_TRUE(presenter().sheets.empty());
}
INSTANTIATE_TEST_SUITE_P(RemoveAds, InterstitialGate, testing::Bool());

// What each setting lets load and show: with advertisements removed only the rewarded units remain; the
// premium edition loads no full-screen unit and leaves the banners to their callers, which test it.
struct Suppression {
    const char* name;
    // The settings given to `OpenWith`; the three flags after them are what the test expects under
    // these settings.
    bool removeAds, premium;
    bool rewarded, fullScreen, banners;
};
class AdSuppression : public Ads, public testing::WithParamInterface<Suppression> {};

TEST_P(AdSuppression, EachSettingLoadsAndShowsOnlyWhatItAllows) {
    const Suppression& c = GetParam();
    OpenWith(c.removeAds, c.premium);
    // The hub's call covers the two interstitials and the two app-open units. The mid-game
    // interstitial and the banners have loads of their own, so they are asked for separately.
    hub().LoadAds();
    ads().Run(ads().LoadMidGameInterAD());
    ads().Run(ads().LoadBannerAd());
    ads().Run(ads().LoadJigsawBannerAd());
    game.Step(6);
    EXPECT_EQ(ads()._adRewardOne != 0 && ads()._adRewardTwo != 0, c.rewarded);
    for (platform::AdId slot : {ads()._interstitialAd, ads()._interstitialAdTwo, ads()._midgameinterstitialAd,
                                ads().appOpenAd, ads().appOpenAd2})
        EXPECT_EQ(slot != 0, c.fullScreen);
    for (platform::AdId banner : {ads()._bannerView, ads()._bannerViewTwo, ads().jigsawBanner.banner})
        EXPECT_EQ(banner != 0, c.banners);
    // The app-open card is tried first and answered before the interstitial is shown, so that a
    // waiting card at the end can only be the interstitial's.
    ads().ShowAppOpenAd();
    game.Step(0.2);
    EXPECT_EQ(presenter().Waiting() > 0, c.fullScreen) << "an app-open card is up";
    while (presenter().Waiting() > 0) presenter().Answer(0);
    game.Step(0.2);
    rewards().returnScreen = ScreenNames::GameOver;
    ads().ShowInterstitialAd();
    game.Step(0.2);
    EXPECT_EQ(presenter().Waiting() > 0, c.fullScreen) << "an interstitial card is up";
}
// The last argument names each case by its `name` field, so a failure reads as "Premium" and not
// as an index.
INSTANTIATE_TEST_SUITE_P(Settings, AdSuppression,
                         testing::Values(Suppression{"None", false, false, true, true, true},
                                         Suppression{"RemoveAds", true, false, true, false, false},
                                         Suppression{"Premium", false, true, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ads, ARewardedAdvertisementWatchedToTheEndPaysItsRequester) {
    OpenWith(/*removeAds=*/true);  // rewarded advertisements still show
    const platform::AdId shown = ads()._adRewardOne;
    ASSERT_NE(shown, 0);
    Switch(ScreenNames::GameOver);
    AskForReward();
    EXPECT_FALSE(PopupOpen(ScreenNames::AdLoadingPopup)) << "the asking popup closes";
    // The request is booked to the game over because that screen was shown when the popup asked.
    EXPECT_TRUE(hub().gameoverRewardAdStarted);
    // The whole countdown has to pass before the answer, or the card would close without a reward.
    game.Step(platform::EmbeddedAds::rewardedSeconds);
    ASSERT_TRUE(presenter().Answer(ClaimReward));
    game.Step(0.5);
    EXPECT_TRUE(PopupOpen(ScreenNames::BlackPopup));
    EXPECT_TRUE(hub().rewardDoubled) << "the popup took the earned reward over at once";
    EXPECT_NE(ads()._adRewardOne, shown) << "discarded and loaded again";
    EXPECT_NE(ads()._adRewardOne, 0);
}

TEST_F(Ads, ARewardedAdvertisementClosedEarlyStillRoutesWithoutPaying) {
    OpenWith();
    Switch(ScreenNames::GameOver);
    AskForReward();
    ASSERT_TRUE(presenter().Answer(ClaimReward));  // before the countdown ends
    game.Step(0.5);
    // The success flag alone separates this from a watched advertisement: the BlackPopup opens in
    // both cases, but without the flag nothing is doubled.
    EXPECT_FALSE(hub().gameoverRewardAdSuccess);
    EXPECT_TRUE(PopupOpen(ScreenNames::BlackPopup));
    EXPECT_FALSE(hub().rewardDoubled);
}

TEST_F(Ads, TheDailyRewardIsReopenedAfterItsAdvertisement) {
    OpenWith();
    // This flag makes the daily reward the requester. It is used up on the way: once the popup is
    // open again it must be false, or a later advertisement would lead here as well.
    hub().showPiggyRewardAd = true;
    AskForReward();
    game.Step(platform::EmbeddedAds::rewardedSeconds);
    ASSERT_TRUE(presenter().Answer(ClaimReward));
    // The reward is marked as earned before its popup returns: at 0.2 s after the answer only the
    // flag is set, at 0.8 s the popup is open.
    game.Step(0.2);
    EXPECT_TRUE(hub().piggyRewardAdSuccess);
    EXPECT_FALSE(PopupOpen(ScreenNames::DailyRewardPopup));
    game.Step(0.6);
    EXPECT_TRUE(PopupOpen(ScreenNames::DailyRewardPopup));
    EXPECT_FALSE(hub().showPiggyRewardAd);
}

// While a wait runs, the pot's and the wheel's advertisement buttons pay at once; the wait starts again.
TEST_F(Ads, TheWaitingPotAndWheelPayThroughTheirAdvertisementButtons) {
    OpenWith();
    // Claiming both first starts their waits, which is the state in which the advertisement
    // buttons are used.
    TimedRewardClock::Claim(TimedReward::Piggy);
    TimedRewardClock::Claim(TimedReward::Roulette);
    // The counts are read after these claims, so the comparisons at the end measure only what the
    // advertisements add.
    const int claims = model().dailyRewardClaimCount, spins = model().zuzuvidRouletteSpinCount;
    wallet().boosterCounts = {};
    struct Case {
        ScreenNames popup;
        const char* button;
    };
    for (const Case& c :
         {Case{ScreenNames::DailyRewardPopup, "piggyAd"}, Case{ScreenNames::ZuzuvidRoulette, "rouletteAd"}}) {
        SCOPED_TRACE(c.button);
        hub().ShowPopup(c.popup, {}, true);
        game.Step(1);
        ASSERT_TRUE(game.Tap(c.button));
        // First the loading popup's two seconds, then the full countdown, so that the answer below
        // earns the reward.
        game.Step(2.1 + platform::EmbeddedAds::rewardedSeconds);
        EXPECT_FALSE(PopupOpen(c.popup));
        ASSERT_TRUE(presenter().Answer(ClaimReward));
        // The popup comes back to pay and then closes by itself. The times are limits, not waits:
        // stepping ends as soon as the condition holds.
        ASSERT_TRUE(game.StepUntil([&] { return PopupOpen(c.popup); }, 3));
        ASSERT_TRUE(game.StepUntil([&] { return !PopupOpen(c.popup); }, 60));
        game.Step(3);
    }
    EXPECT_EQ(wallet().GetCoinCount() >= 500, true);
    EXPECT_EQ(model().dailyRewardClaimCount, claims);  // a claim of a running wait is not a new claim
    // The two count differently: a pot paid during its wait leaves the claim count alone, while
    // the wheel counts each spin.
    EXPECT_GT(model().zuzuvidRouletteSpinCount, spins);
    EXPECT_TRUE(model().dailyRewardClaimed);
    EXPECT_TRUE(model().zuzuvidRouletteClaimed);
}

TEST_F(Ads, AnAdvertisementMissionIsCompletedByItsAdvertisement) {
    OpenWith();
    Switch(ScreenNames::DailyMissions);
    // Names the mission that the next rewarded advertisement completes. The save's own flag for it
    // and the mission's state are both checked below, as they are kept apart.
    features().adRewardSO = "DailyRV3";
    AskForReward();
    game.Step(platform::EmbeddedAds::rewardedSeconds);
    ASSERT_TRUE(presenter().Answer(ClaimReward));
    game.Step(0.5);
    EXPECT_TRUE(model().dailyMissionData.adThreeUnAvailable);
    EXPECT_TRUE(features().Mission("DailyRV3")->IsComplete());
}

TEST_F(Ads, ARewardedAdvertisementThatFailsToShowReopensTheNotice) {
    OpenWith();
    // Kept to show that a unit which failed to show is not offered again: the slot must end with
    // another id, and not with 0.
    const platform::AdId failed = ads()._adRewardOne;
    services->faults().Set(platform::Service::Ads, "Show", platform::Fault::Fail, 1);
    Switch(ScreenNames::GameOver);
    AskForReward();
    game.Step(0.5);
    ASSERT_TRUE(Loading()) << "the player is not left blocked";
    EXPECT_TRUE(Loading()->rewardAdFailed) << "it opens on its notice";
    EXPECT_NE(ads()._adRewardOne, failed) << "the failed advertisement is discarded and another loaded";
    EXPECT_NE(ads()._adRewardOne, 0);
}

// The game over's triple reward: the battle's coins three times, its boosters once.
class TripleReward : public Ads, public testing::WithParamInterface<bool> {};

TEST_P(TripleReward, TriplesTheCoinsWatchedOrWhenNoAdvertisementCame) {
    const bool watched = GetParam();
    OpenWith();
    // Going offline does not empty slots filled at start-up, so both are cleared by hand;
    // otherwise a loaded unit could still be shown.
    if (!watched) services->SetReachable(false), ads()._adRewardOne = ads()._adRewardTwo = 0;
    rewards().battleCoinsCount = 100;
    rewards().battleRerollCount = 1;
    wallet().boosterCounts = {};
    // The battle's own reward is credited once before the advertisement, into the wallet emptied
    // above. The tripling has to add only what is missing: 100 coins must end as 300, while the
    // single reroll stays 1.
    rewards().SetRewardCounts(RewardSource::BattleWin, 5);  // as the results screen credits
    Switch(ScreenNames::GameOver);
    // With the game's time stopped, the popup's waits can only end if they run on unscaled time.
    engine::clock().SetTimeScale(0);
    AskForReward();
    if (watched) {
        game.Step(platform::EmbeddedAds::rewardedSeconds);
        ASSERT_TRUE(presenter().Answer(ClaimReward));
        game.Step(0.5);
    } else {
        // Together with the 2.1 s already stepped this makes 7.6 s, past the moment the notice
        // appears, so its back button can be tapped. Leaving by that button still pays.
        game.Step(5.5);
        ASSERT_TRUE(game.Tap("adLoadingBack"));
        game.Step(0.5);
    }
    ASSERT_TRUE(PopupOpen(ScreenNames::BlackPopup));
    switches.clear();
    EXPECT_EQ(wallet().boosterCounts, (BoosterCounts{1, 0, 0, 300})) << "credited before the chest's second";
    game.Step(1.2);
    // The same totals as before the step: opening the chest shows the reward but must not credit
    // it a second time.
    EXPECT_EQ(wallet().boosterCounts, (BoosterCounts{1, 0, 0, 300}));
    EXPECT_EQ(rewards().Kind(RewardName::COINS).rewardCount, 300);
    EXPECT_TRUE(hub().rewardDoubled);
    EXPECT_EQ(switches, std::vector<ScreenNames>{ScreenNames::Reward});
    engine::clock().SetTimeScale(1);
}
INSTANTIATE_TEST_SUITE_P(Watched, TripleReward, testing::Bool());

class NoRewardedAd : public Ads, public testing::WithParamInterface<bool> {};

TEST_P(NoRewardedAd, OfflineOrInThePremiumEditionTheRequestEndsInTheNotice) {
    const bool premium = GetParam();
    OpenWith(false, premium);
    if (!premium) {
        services->SetReachable(false);
        ads()._adRewardOne = ads()._adRewardTwo = 0;  // as after both were used
    }
    // In the premium edition nothing was loaded at start, so the slot is empty without being
    // cleared.
    EXPECT_EQ(ads()._adRewardOne, 0);
    int notices = 0;
    features().failedReloadRewardAd.Subscribe(this, nullptr, [&] { ++notices; });
    Switch(ScreenNames::GameOver);
    engine::clock().SetTimeScale(0);  // the game-over flow holds the game's time
    AskForReward();
    // This ends 6.9 s after the popup opened and the next step ends at 7.2 s. The request goes out
    // at 2 s, so the notice is due about five seconds after it.
    game.Step(4.8);
    EXPECT_EQ(notices, 0);
    EXPECT_FALSE(Loading()->rewardAdFailed);
    game.Step(0.3);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(Loading()->rewardAdFailed);
    EXPECT_EQ(ads()._adRewardOne, 0);
    EXPECT_TRUE(presenter().sheets.empty());
}
INSTANTIATE_TEST_SUITE_P(Premium, NoRewardedAd, testing::Bool());

TEST_F(Ads, AJigsawBannerRetriesFourTimesAtMost) {
    OpenWith();
    // No count is given, so every load fails and the retries run until the manager gives up.
    services->faults().Set(platform::Service::Ads, "LoadBanner", platform::Fault::Fail);
    ads().Run(ads().LoadJigsawBannerAd());
    game.Step(60);
    EXPECT_EQ(services->faults().Hits(), 5) << "the first load and four retries";
    EXPECT_FALSE(ads().jigsawBanner.loaded);
}

TEST_F(Ads, ABannerArrivingAfterThePlayerLeftIsPutAwayAndReshownLater) {
    OpenWith();
    ads().Run(ads().LoadJigsawBannerAd());
    // The load itself succeeds; the banner is only hidden, and its id stays in the slot for the
    // next request.
    game.Step(0.5);
    EXPECT_TRUE(ads().jigsawBanner.hidden) << "its screen is not shown";
    EXPECT_TRUE(presenter().banners.empty());
    const platform::AdId banner = ads().jigsawBanner.banner;
    ads().Run(ads().LoadJigsawBannerAd());
    game.Step(0.5);
    // The same id shows that the second request brought the hidden banner back instead of loading
    // another.
    EXPECT_EQ(ads().jigsawBanner.banner, banner);
    EXPECT_EQ(presenter().banners.size(), 1u);
}

// The hub's loading call (the arena map's start, a resumed match) fills both full-screen kinds, and its
// status labels learn from the manager whether each rewarded unit is loaded.
TEST_F(Ads, TheHubLoadsBothFullScreenKindsAndAsksTheRewardedUnits) {
    OpenWith();
    // Both are callbacks that have to be set before they can be called, so this check stops the
    // test if either is empty.
    ASSERT_TRUE(hub().rewardAd1Loaded && hub().rewardAd2Loaded);
    EXPECT_TRUE(hub().rewardAd1Loaded());
    EXPECT_TRUE(hub().rewardAd2Loaded());
    EXPECT_EQ(ads()._interstitialAd, 0);
    hub().LoadAds();
    game.Step(4);
    for (platform::AdId slot :
         {ads()._interstitialAd, ads()._interstitialAdTwo, ads().appOpenAd, ads().appOpenAd2})
        EXPECT_NE(slot, 0);
    // One for each interstitial slot; the app-open units loaded by the same call are not counted
    // under this event.
    EXPECT_EQ(CountOf("Interstitial_Loading_Successful"), 2u);
}

TEST_F(Ads, AnAppOpenAdvertisementKeepsTheMatchPausedBehindTheMidMatchOffer) {
    OpenWith();
    ads().Run(ads().LoadAppOpenAds());
    game.Step(4);
    // The offer holds the match, so closing the advertisement over it must leave the time scale at
    // 0. Without the offer the scale is 1 after closing, as the next test shows.
    hub().SwitchScreen(ScreenNames::MidGameAdpopup);
    game.Step(1);
    ads().ShowAppOpenAd();
    game.Step(0.2);
    ASSERT_TRUE(presenter().Answer(0));
    game.Step(0.2);
    EXPECT_EQ(engine::clock().TimeScale(), 0);
    engine::clock().SetTimeScale(1);
}

// Offline nothing is loaded and nothing shows; a card that fails to show changes nothing; one closed at once
// is replaced by fresh units of both kinds.
TEST_F(Ads, AnAppOpenAdvertisementOfflineFailedOrClosedAtOnce) {
    OpenWith();
    services->SetReachable(false);
    ads().Run(ads().LoadAppOpenAds());
    game.Step(4);
    ads().ShowAppOpenAd();
    game.Step(0.2);
    EXPECT_FALSE(presenter().Waiting() > 0) << "offline";
    services->SetReachable(true);
    ads().Run(ads().LoadAppOpenAds());
    game.Step(4);
    const platform::AdId first = ads().appOpenAd;
    ASSERT_NE(first, 0);
    // Only the first showing fails. The second, made without a new load by the test, has to put up
    // a card.
    services->faults().Set(platform::Service::Ads, "Show", platform::Fault::Fail, 1);
    ads().ShowAppOpenAd();
    game.Step(0.2);
    EXPECT_FALSE(presenter().Waiting() > 0) << "failed to show";
    // A card that never appeared must not leave the game's time stopped, as no closing would
    // follow to start it again.
    EXPECT_EQ(engine::clock().TimeScale(), 1);
    ads().ShowAppOpenAd();
    game.Step(0.2);
    ASSERT_TRUE(presenter().Answer(0));
    game.Step(4);
    EXPECT_NE(ads().appOpenAd, first);
    EXPECT_NE(ads().appOpenAd, 0);
    EXPECT_NE(ads().appOpenAd2, 0);
    EXPECT_EQ(engine::clock().TimeScale(), 1);
}

TEST_F(Ads, TheMidMatchInterstitialReturnsToTheMatch) {
    OpenWith(/*removeAds=*/true);
    // With advertisements removed there is nothing to show, so the match screen is switched to
    // within the call, before any time is stepped.
    ads().ShowMidGameInterstitialAd();
    EXPECT_EQ(switches, std::vector<ScreenNames>{ScreenNames::GameScreen});
}

}  // namespace
}  // namespace liveops_test
