#pragma once
// The publisher's ids, keys and links, read from data/publisher.json. Every text must be given: a missing,
// empty or mistyped field fails the load with the field's path.
#include <QString>
#include <optional>
#include <vector>

#include "engine/data/record.h"

namespace platform {

struct AdUnits {
    QString interstitial, interstitialTwo, midGameInterstitial;
    QString banner, bannerTwo, bannerJigsaw, bannerStory;
    QString rewardedOne, rewardedTwo, appOpen, appOpenTwo;
};
ENGINE_RECORD(AdUnits, interstitial, interstitialTwo, midGameInterstitial, banner, bannerTwo, bannerJigsaw,
              bannerStory, rewardedOne, rewardedTwo, appOpen, appOpenTwo)

struct Leaderboards {
    QString experience, experiencePremium;
};
ENGINE_RECORD(Leaderboards, experience, experiencePremium)

struct PublisherLinks {
    QString store, facebook, instagram, discord, twitter, google;
};
ENGINE_RECORD(PublisherLinks, store, facebook, instagram, discord, twitter, google)

struct StoreCurrency {
    QString id, name, picture;
};
ENGINE_RECORD(StoreCurrency, id, name, picture)

struct RewardsStoreSettings {
    QString applicationKey;  // 64 lowercase hexadecimal digits
    QString experienceCurrency;
    std::vector<StoreCurrency> currencies;
};
ENGINE_RECORD(RewardsStoreSettings, applicationKey, experienceCurrency, currencies)

struct PublisherSettings {
    AdUnits ads;
    Leaderboards leaderboards;
    PublisherLinks links;
    QString supportEmail, latestVersion;
    RewardsStoreSettings rewardsStore;

    // Reads the file; on failure `error` names the file and the field.
    static std::optional<PublisherSettings> Load(const QString& file, QString* error);
    // The shipped file, loaded once; a broken shipped file stops the program with its reason.
    static const PublisherSettings& Shipped();
};
ENGINE_RECORD(PublisherSettings, ads, leaderboards, links, supportEmail, latestVersion, rewardsStore)

}  // namespace platform
