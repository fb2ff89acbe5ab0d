#pragma once
// The advertising service: full-screen advertisements (interstitial, rewarded, app-open) are loaded by unit
// id, tested, shown and destroyed; banners are created, loaded, shown and hidden. Every event reaches the
// caller on a later frame; a rewarded advertisement reports `earned` before `closed`.
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/services/result.h"

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
using AdId = int64_t;

struct AdEvents {
    std::function<void()> opened, impression, paid, clicked, earned, closed;
    std::function<void(QString)> failedToShow;
    std::function<void()> loaded;             // banners
    std::function<void(QString)> loadFailed;  // banners
};

class Advertising {
public:
    virtual ~Advertising() = default;
    virtual void Initialize(Completion<> done) = 0;

    virtual void Load(AdFormat format, const QString& unitId, Completion<AdId> done) = 0;
    virtual bool CanShow(AdId ad) const = 0;
    virtual void Show(AdId ad, AdEvents events) = 0;
    // Frees a full-screen advertisement or a banner; its events stop.
    virtual void Destroy(AdId ad) = 0;

    virtual AdId CreateBanner(const QString& unitId, AdEvents events) = 0;
    virtual void LoadBanner(AdId banner) = 0;  // shows it once loaded
    virtual void ShowBanner(AdId banner) = 0;
    virtual void HideBanner(AdId banner) = 0;
};

}  // namespace platform
