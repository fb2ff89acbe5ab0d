/*
 * Shows the game's own cards as advertisements and reports what happens to them through the
 * caller's AdEvents. A full-screen card is loaded, shown once and answered by a button; a banner
 * is created, loaded, and from then on shown or hidden at will. Both kinds live in one map and
 * draw on one id counter, so an id names one or the other. Events of a known advertisement go
 * through Raise, which looks the entry up again on the next frame and drops the event if it has
 * been erased.
 */
#include "platform/embedded/ads.h"

#include "engine/core/clock.h"

namespace platform {
namespace {

struct HouseCard {
    const char* title;
    const char* text;
    const char* picture;
};

// The game advertises itself: each card points the player at a part of the game they may not have tried.
constexpr HouseCard cards[] = {
    {"Jigsaw puzzles", "Piece together the eight arenas, 36 pieces at a time, and unlock warriors.",
     "art/ads/house_jigsaw"},
    {"The story book", "Put the lines of each chapter in order and hear the tale of the raid.",
     "art/ads/house_story"},
    {"Prize roulette", "Spin the wheel once a day for coins and boosters.", "art/ads/house_roulette"},
    {"Night battles", "Every arena has a night road, harder and richer than the day.", "art/ads/house_night"},
    {"Daily missions", "Finish the day's missions for chests of coins.", "art/ads/house_missions"},
};
constexpr int cardCount = int(std::size(cards));

// `card` indexes `cards` unchecked, so callers must pass 0 to cardCount - 1; Load and CreateBanner
// ensure this with a modulo.
Sheet CardSheet(int card, AdFormat format) {
    Sheet sheet{QString::fromUtf8(cards[card].title),
                QString::fromUtf8(cards[card].text),
                QString::fromUtf8(cards[card].picture),
                {}};
    if (format == AdFormat::Rewarded) {
        // The order matters: Answered takes button 0 of a rewarded sheet as the claim.
        sheet.buttons = {QStringLiteral("Claim reward"), QStringLiteral("Close")};
        sheet.countdownSeconds = EmbeddedAds::rewardedSeconds;
    } else {
        sheet.buttons = {QStringLiteral("Close")};
    }
    return sheet;
}

}  // namespace

void EmbeddedAds::Initialize(Completion<> done) {
    backend.Answer(Service::Ads, "Initialize", std::move(done), [] { return Result<>::Done(); });
}

void EmbeddedAds::Load(AdFormat format, const QString& unitId, Completion<AdId> done) {
    backend.Answer(Service::Ads, "Load", std::move(done), [=, this]() -> Result<AdId> {
        if (!backend.reachable) return Result<AdId>::Failure(Backend::Unreachable());
        if (format == AdFormat::Banner || unitId.isEmpty())
            return Result<AdId>::Failure(QStringLiteral("no full-screen unit \"%1\"").arg(unitId));
        const AdId id = next++;
        // Successive ids walk through the cards: with five cards, id 1 gets card 1, id 4 gets card
        // 4 and id 5 wraps to card 0.
        ads[id] = Ad{format, unitId, int(id % cardCount), true, false, {}};
        return Result<AdId>::Done(id);
    });
}

bool EmbeddedAds::CanShow(AdId ad) const {
    auto found = ads.find(ad);
    return found != ads.end() && found->second.format != AdFormat::Banner && found->second.ready &&
           !found->second.used;
}

void EmbeddedAds::Raise(AdId ad, std::function<void(const AdEvents&)> event) {
    engine::QueueToNextFrame([this, watch = backend.lifetime.watch(), ad, event = std::move(event)] {
        // Tested before `ads` is touched, since `this` may be gone once the lifetime has ended.
        if (!watch) return;
        auto found = ads.find(ad);
        if (found == ads.end()) return;
        // A copy, since a handler may destroy the advertisement.
        const AdEvents events = found->second.events;
        event(events);
    });
}

void EmbeddedAds::Show(AdId ad, AdEvents events) {
    auto found = ads.find(ad);
    if (found == ads.end()) {
        // With no entry to hold the events, Raise would find nothing to call, so the failure is
        // queued here with its own copy.
        engine::QueueToNextFrame([watch = backend.lifetime.watch(), events] {
            if (watch && events.failedToShow)
                events.failedToShow(QStringLiteral("the advertisement is gone"));
        });
        return;
    }
    // Stored before any branch below, because Raise reads the handlers from the entry and not from
    // its caller.
    found->second.events = std::move(events);
    // Asked before `used` is set, as CanShow refuses a used advertisement.
    const bool ready = CanShow(ad);
    // Set on every path, so a show that fails, is cancelled or stalls also spends the
    // advertisement and another needs a new Load.
    found->second.used = true;
    auto hit = backend.faults.Take(Service::Ads, "Show");
    if (!ready || hit.fault == Fault::Fail) {
        const QString why = ready ? hit.message : QStringLiteral("the advertisement is not ready");
        Raise(ad, [why](const AdEvents& e) {
            if (e.failedToShow) e.failedToShow(why);
        });
    } else if (hit.fault == Fault::Cancel) {
        // A cancelled show reports only the close: no sheet appears, and neither opened nor earned
        // is raised.
        Raise(ad, [](const AdEvents& e) {
            if (e.closed) e.closed();
        });
    } else if (hit.fault == Fault::Stall) {
        // The held call may run much later, so it carries the watch, and Present looks the
        // advertisement up again.
        backend.faults.Hold([this, watch = backend.lifetime.watch(), ad] {
            if (watch) Present(ad);
        });
    } else {
        Present(ad);
    }
}

void EmbeddedAds::Present(AdId ad) {
    auto found = ads.find(ad);
    if (found == ads.end()) return;
    Raise(ad, [](const AdEvents& e) {
        for (auto* event : {&e.opened, &e.impression, &e.paid})
            if (*event) (*event)();
    });
    const double shownAt = engine::clock().RealTime();
    backend.presenter->ShowSheet(CardSheet(found->second.card, found->second.format),
                                 [this, watch = backend.lifetime.watch(), ad, shownAt](int button) {
                                     if (watch) Answered(ad, button, shownAt);
                                 });
}

void EmbeddedAds::Answered(AdId ad, int button, double shownAt) {
    auto found = ads.find(ad);
    if (found == ads.end()) return;
    // The time is measured here as well as counted down on the sheet: shown at 10.0, a claim at
    // 14.9 earns nothing and one at 15.0 earns the reward.
    const bool watched = engine::clock().RealTime() - shownAt >= rewardedSeconds;
    const bool earned = found->second.format == AdFormat::Rewarded && button == 0 && watched;
    // The reward is reported first, and the close on the frame after it.
    Raise(ad, [this, ad, earned](const AdEvents& e) {
        if (earned && e.earned) e.earned();
        // Queued from inside the first event, which puts it one frame later. If the earned handler
        // destroys the advertisement, this lookup fails and closed is not raised.
        Raise(ad, [](const AdEvents& later) {
            if (later.closed) later.closed();
        });
    });
}

void EmbeddedAds::Destroy(AdId ad) {
    auto found = ads.find(ad);
    if (found == ads.end()) return;
    // The presenter knows the banner by its id, so it is taken down while the entry still tells
    // that this is a banner.
    if (found->second.format == AdFormat::Banner) backend.presenter->HideBanner(int(ad));
    ads.erase(found);
}

AdId EmbeddedAds::CreateBanner(const QString& unitId, AdEvents events) {
    const AdId id = next++;
    ads[id] = Ad{AdFormat::Banner, unitId, int(id % cardCount), false, false, std::move(events)};
    return id;
}

void EmbeddedAds::LoadBanner(AdId banner) {
    if (!ads.contains(banner)) return;
    auto hit = backend.faults.Take(Service::Ads, "LoadBanner");
    if (hit.fault == Fault::Stall) return;
    // An empty reason means success; a planned fault takes precedence over an unreachable network.
    const QString why = hit.fault != Fault::None ? hit.message
                        : !backend.reachable     ? Backend::Unreachable()
                                                 : QString();
    Raise(banner, [this, banner, why](const AdEvents& e) {
        if (!why.isEmpty()) {
            if (e.loadFailed) e.loadFailed(why);
            return;
        }
        // Raise has just found this entry, so the index cannot insert a new one. `ready` must be
        // set before ShowBanner, which ignores a banner that is not.
        ads[banner].ready = true;
        ShowBanner(banner);
        if (e.loaded) e.loaded();
        if (e.impression) e.impression();
    });
}

void EmbeddedAds::ShowBanner(AdId banner) {
    auto found = ads.find(banner);
    if (found == ads.end() || !found->second.ready) return;
    const HouseCard& card = cards[found->second.card];
    backend.presenter->ShowBanner(
        int(banner),
        {QString::fromUtf8(card.title), QString::fromUtf8(card.text), QString::fromUtf8(card.picture), {}});
}

void EmbeddedAds::HideBanner(AdId banner) {
    if (ads.contains(banner)) backend.presenter->HideBanner(int(banner));
}

}  // namespace platform
