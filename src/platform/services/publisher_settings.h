#pragma once
// The publisher's ids, keys and links, read from data/publisher.json. A missing or mistyped field fails the
// load with the field's path.
#include <QString>
#include <optional>
#include <vector>

namespace platform {

struct StoreCurrency {
    QString id, name, picture;
};

struct PublisherSettings {
    struct Ads {
        QString interstitial, interstitialTwo, midGameInterstitial;
        QString banner, bannerTwo, bannerJigsaw, bannerStory;
        QString rewardedOne, rewardedTwo, appOpen, appOpenTwo;
    } ads;
    QString leaderboardExperience, leaderboardExperiencePremium;
    struct Links {
        QString store, facebook, instagram, discord, twitter, google;
    } links;
    QString supportEmail, latestVersion;
    QString rewardsStoreKey, experienceCurrency;
    std::vector<StoreCurrency> currencies;

    // Reads the file; on failure `error` names the file and the field.
    static std::optional<PublisherSettings> Load(const QString& file, QString* error);
    // The shipped file, loaded once; a broken shipped file stops the program with its reason.
    static const PublisherSettings& Shipped();
};

}  // namespace platform
