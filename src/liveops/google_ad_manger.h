#pragma once
// The single advertising manager over the platform's advertising service: eleven units in five
// placements. Full-screen placements of two units load one after the other and show unit one when it is
// ready, else unit two. `removeAdsBought` suppresses everything but rewarded advertisements; the premium
// edition loads no interstitial, app-open or rewarded advertisement. Every caller is led on exactly once,
// whether an advertisement shows, fails to show or is not there.
#include <QString>
#include <functional>

#include "core/shared_enums.h"
#include "core/singleton.h"
#include "engine/time/routine.h"
#include "platform/services/ads.h"

class BaseScreen;
namespace platform {
struct AdUnits;
}

class GoogleAdManger : public SingletonBaseClass<GoogleAdManger> {
public:
    using AdId = platform::AdId;  // 0: the slot is empty

    // Full-screen slots.
    AdId _interstitialAd = 0, _interstitialAdTwo = 0, _midgameinterstitialAd = 0;
    AdId _adRewardOne = 0, _adRewardTwo = 0;
    AdId appOpenAd = 0, appOpenAd2 = 0;

    // A banner placement of one unit (the jigsaw game's, the story book's).
    struct BannerPlacement {
        QString unitId;
        ScreenNames screen;  // where it belongs; an impression elsewhere hides it
        AdId banner = 0;
        int retries = 0;
        bool loaded = false, hidden = false;
        engine::RoutineHandle retry;
    };
    AdId _bannerView = 0, _bannerViewTwo = 0;
    int retries = 0;
    bool bannerOneActive = false, bannerTwoActive = false, isHidden = false;
    BannerPlacement jigsawBanner, storyBanner;

    static constexpr int MaxBannerRetries = 4;

    // Loading routines; each waits between its two units.
    engine::Routine LoadRewardAD();
    engine::Routine LoadInterAD();
    engine::Routine LoadAppOpenAds();
    engine::Routine LoadMidGameInterAD();
    engine::Routine LoadBannerAd();
    engine::Routine LoadJigsawBannerAd();
    engine::Routine LoadStoryBannerAd();

    void ShowInterstitialAd();
    // `screen` is the popup that asked; it is closed as the advertisement shows.
    void ShowRewardedAd(ScreenNames screenName, BaseScreen* screen);
    void ShowMidGameInterstitialAd();
    // Whether ShowMidGameInterstitialAd would show one now.
    bool CanShowMidGameInterstitial() const;
    void ShowAppOpenAd();

    void DestroyBannerView();
    void DestroyJigsawBannerView();
    void DestroyStoryBannerView();
    // After the removal is bought: every banner goes and no interstitial or app-open card stays loaded.
    void RemoveFullScreenAndBanners();

    // Starts one of the manager's routines on itself.
    void Run(engine::Routine routine);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The service, its units and whether a screen shows, for the full-screen advertisements here and the
    // banners (google_ad_banners.cpp).
    static platform::Advertising& Sdk();
    static const platform::AdUnits& Units();
    static bool Shown(ScreenNames screen);

    enum class Gate { Rewarded, FullScreen };
    bool Blocked(Gate gate) const;
    static bool RemoveAds();

    engine::Routine StartUp();
    engine::Routine TryRelaodAd(ScreenNames screenName, engine::Watch screen, BaseScreen* popup);
    engine::Routine ShowPopupLater(bool& flag, ScreenNames popup);
    engine::Routine RetryMainBanners();
    engine::Routine LoadPlacement(BannerPlacement& placement);
    engine::Routine RetryPlacement(BannerPlacement& placement);

    // Requests a unit into an empty slot; a result for a slot filled meanwhile is freed.
    void Request(platform::AdFormat format, const QString& unitId, AdId& slot,
                 const std::function<void(bool loaded)>& report = {});
    void Discard(AdId& slot);
    // The first of the two slots that can be shown, or null.
    AdId* Ready(AdId& one, AdId& two);

    void ShowInterstitial(AdId& slot, bool logOpened);
    // After an interstitial: the loading screen during a match, else the reward chest's return screen.
    static void LeadOn();
    void ShowRewarded(AdId& slot, ScreenNames screenName, BaseScreen* screen);
    void OnRewardEarned(ScreenNames screenName);
    void OnRewardedClosed(AdId& slot);
    void OnRewardedFailed(AdId& slot);
    platform::AdEvents MainBannerEvents(bool& loadedFlag);
    platform::AdEvents PlacementEvents(BannerPlacement& placement);

    // Wraps an event so that it does nothing once the manager is gone.
    std::function<void()> Guarded(std::function<void()> event);
    std::function<void(QString)> GuardedText(std::function<void()> event);
};
