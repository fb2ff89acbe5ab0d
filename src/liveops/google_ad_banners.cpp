/*
 * Loads, hides, retries and discards the banners. A load creates a banner if its id is 0, and the
 * events given at creation record success or start a retry. Leaving a screen only hides its
 * banner, so that the next load call can show it again without a new request. A retry discards the
 * banner first, which zeroes its id and makes the following load create a fresh one.
 */
#include "liveops/google_ad_manger.h"

#include "engine/time/routine.h"
#include "liveops/live_ops_context.h"
#include "platform/services/publisher_settings.h"

// The banners: the two of the menus, loaded one after the other, and the jigsaw game's and the story
// book's placements, each retried on failure a few times a run.

platform::AdEvents GoogleAdManger::MainBannerEvents(bool& loadedFlag) {
    platform::AdEvents events;
    events.loaded = Guarded([&loadedFlag] {
        loadedFlag = true;
        liveops::LogEvent("Banner_Loading_Successful");
    });
    // The flag is cleared before the retry starts, because RetryMainBanners gives up if either
    // banner is marked as loaded.
    events.loadFailed = GuardedText([this, &loadedFlag] {
        loadedFlag = false;
        liveops::LogEvent("Banner_Loading_Failed");
        Run(RetryMainBanners());
    });
    events.clicked = Guarded([] { liveops::LogEvent("Banner_Clicked"); });
    return events;
}

engine::Routine GoogleAdManger::LoadBannerAd() {
    if (RemoveAds()) co_return;
    // DestroyBannerView left the banners loaded but hidden, so showing them again is enough and no
    // request is made.
    if (isHidden) {
        if (_bannerView) Sdk().ShowBanner(_bannerView);
        if (_bannerViewTwo) Sdk().ShowBanner(_bannerViewTwo);
        isHidden = false;
        co_return;
    }
    if (!_bannerView) _bannerView = Sdk().CreateBanner(Units().banner, MainBannerEvents(bannerOneActive));
    Sdk().LoadBanner(_bannerView);
    co_await engine::GameTime(2);
    if (!_bannerViewTwo)
        _bannerViewTwo = Sdk().CreateBanner(Units().bannerTwo, MainBannerEvents(bannerTwoActive));
    Sdk().LoadBanner(_bannerViewTwo);
}

// Every failure starts its own retry and all share the counter: at most four retries a run.
engine::Routine GoogleAdManger::RetryMainBanners() {
    co_await engine::GameTime(3);
    // The counter rises before the flags are looked at, so a failure uses up a retry even when the
    // other banner is loaded and nothing is reloaded. If both banners fail in one pass, two
    // retries are spent.
    if (++retries > MaxBannerRetries || bannerOneActive || bannerTwoActive) co_return;
    Discard(_bannerView);
    Discard(_bannerViewTwo);
    bannerOneActive = bannerTwoActive = false;
    co_await engine::GameTime(2);
    Run(LoadBannerAd());
}

platform::AdEvents GoogleAdManger::PlacementEvents(BannerPlacement& placement) {
    platform::AdEvents events;
    events.loaded = Guarded([&placement] { placement.loaded = true; });
    events.loadFailed = GuardedText([this, &placement] {
        placement.loaded = false;
        // The handle is kept so that LoadPlacement can stop this retry if the banner is shown
        // again before it has run.
        placement.retry = StartRoutine(RetryPlacement(placement));
    });
    // A banner that arrives after the player left its screen is put away at once.
    events.impression = Guarded([&placement] {
        if (Shown(placement.screen) || !placement.banner) return;
        Sdk().HideBanner(placement.banner);
        placement.hidden = true;
    });
    return events;
}

engine::Routine GoogleAdManger::LoadPlacement(BannerPlacement& placement) {
    if (RemoveAds()) co_return;
    if (placement.hidden) {
        Sdk().ShowBanner(placement.banner);
        placement.hidden = false;
        // A retry still waiting could otherwise discard the banner just shown, if that banner is
        // not marked as loaded.
        placement.retry.Stop();
        co_return;
    }
    if (!placement.banner)
        placement.banner = Sdk().CreateBanner(placement.unitId, PlacementEvents(placement));
    Sdk().LoadBanner(placement.banner);
    co_await engine::GameTime(2);
}

// Works like the retry of the main banners, but each placement has its own counter and flag, so
// failures in the jigsaw game use up none of the story book's retries.
engine::Routine GoogleAdManger::RetryPlacement(BannerPlacement& placement) {
    co_await engine::GameTime(3);
    if (++placement.retries > MaxBannerRetries || placement.loaded) co_return;
    Discard(placement.banner);
    placement.loaded = false;
    co_await engine::GameTime(2);
    Run(LoadPlacement(placement));
}

engine::Routine GoogleAdManger::LoadJigsawBannerAd() {
    return LoadPlacement(jigsawBanner);
}
engine::Routine GoogleAdManger::LoadStoryBannerAd() {
    return LoadPlacement(storyBanner);
}

// Hides the menu banners rather than destroying them, and discards the first interstitial.
// isHidden is set only if a banner exists; with none, the next LoadBannerAd goes on to create
// them.
void GoogleAdManger::DestroyBannerView() {
    if (RemoveAds()) return;
    for (AdId banner : {_bannerView, _bannerViewTwo}) {
        if (!banner) continue;
        Sdk().HideBanner(banner);
        isHidden = true;
    }
    Discard(_interstitialAd);
}

// Here the banners are truly destroyed, together with the interstitial and app-open slots. The
// rewarded slots are left alone, in line with Blocked, where removed advertisements do not stop
// rewarded ones.
void GoogleAdManger::RemoveFullScreenAndBanners() {
    for (AdId* banner : {&_bannerView, &_bannerViewTwo, &jigsawBanner.banner, &storyBanner.banner}) {
        if (*banner) Sdk().HideBanner(*banner);
        Discard(*banner);
    }
    bannerOneActive = bannerTwoActive = false;
    for (AdId* slot :
         {&_interstitialAd, &_interstitialAdTwo, &_midgameinterstitialAd, &appOpenAd, &appOpenAd2})
        Discard(*slot);
}

void GoogleAdManger::DestroyJigsawBannerView() {
    if (RemoveAds() || !jigsawBanner.banner) return;
    Sdk().HideBanner(jigsawBanner.banner);
    jigsawBanner.hidden = true;
}

void GoogleAdManger::DestroyStoryBannerView() {
    if (RemoveAds() || !storyBanner.banner) return;
    Sdk().HideBanner(storyBanner.banner);
    storyBanner.hidden = true;
}
