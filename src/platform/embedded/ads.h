#pragma once
// The embedded advertising service: an advertisement is a short house card about the game itself, shown by
// the presenter. A rewarded card earns its reward when its first button is pressed after its countdown.
#include <map>

#include "platform/embedded/backend.h"
#include "platform/services/ads.h"

namespace platform {

class EmbeddedAds : public Advertising {
public:
    static constexpr double rewardedSeconds = 5;

    explicit EmbeddedAds(Backend& backend) : backend(backend) {}
    void Initialize(Completion<> done) override;
    void Load(AdFormat format, const QString& unitId, Completion<AdId> done) override;
    bool CanShow(AdId ad) const override;
    void Show(AdId ad, AdEvents events) override;
    void Destroy(AdId ad) override;
    AdId CreateBanner(const QString& unitId, AdEvents events) override;
    void LoadBanner(AdId banner) override;
    void ShowBanner(AdId banner) override;
    void HideBanner(AdId banner) override;

private:
    struct Ad {
        AdFormat format;
        QString unitId;
        int card = 0;  // which house card
        bool ready = false, used = false;
        AdEvents events;
    };
    // Runs `event` of `ad` on the next frame, unless the advertisement is destroyed by then.
    void Raise(AdId ad, std::function<void(const AdEvents&)> event);
    void Present(AdId ad);
    void Answered(AdId ad, int button, double shownAt);

    Backend& backend;
    std::map<AdId, Ad> ads;
    AdId next = 1;
};

}  // namespace platform
