#include "platform/services/publisher_settings.h"

#include <QFile>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/content.h"

namespace platform {
namespace {

using nlohmann::json;

QString Text(const json& root, const char* path) {
    const json* node = &root;
    std::string walked;
    for (const char* part = path; *part;) {
        const char* end = part;
        while (*end && *end != '.') ++end;
        std::string key(part, end);
        walked += (walked.empty() ? "" : ".") + key;
        if (!node->is_object() || !node->contains(key)) throw std::runtime_error(walked + " is missing");
        node = &(*node)[key];
        part = *end ? end + 1 : end;
    }
    if (!node->is_string()) throw std::runtime_error(walked + " is not a text");
    return QString::fromStdString(node->get<std::string>());
}

bool IsHexKey(const QString& key) {
    if (key.size() != 64) return false;
    return std::all_of(key.begin(), key.end(),
                       [](QChar c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

PublisherSettings Parse(const json& root) {
    PublisherSettings s;
    s.ads = {Text(root, "ads.interstitial"), Text(root, "ads.interstitialTwo"),
             Text(root, "ads.midGameInterstitial"), Text(root, "ads.banner"),
             Text(root, "ads.bannerTwo"),   Text(root, "ads.bannerJigsaw"),
             Text(root, "ads.bannerStory"), Text(root, "ads.rewardedOne"),
             Text(root, "ads.rewardedTwo"), Text(root, "ads.appOpen"),
             Text(root, "ads.appOpenTwo")};
    s.leaderboardExperience = Text(root, "leaderboards.experience");
    s.leaderboardExperiencePremium = Text(root, "leaderboards.experiencePremium");
    s.links = {Text(root, "links.store"),   Text(root, "links.facebook"), Text(root, "links.instagram"),
               Text(root, "links.discord"), Text(root, "links.twitter"),  Text(root, "links.google")};
    s.supportEmail = Text(root, "supportEmail");
    s.latestVersion = Text(root, "latestVersion");
    s.rewardsStoreKey = Text(root, "rewardsStore.applicationKey");
    if (!IsHexKey(s.rewardsStoreKey))
        throw std::runtime_error("rewardsStore.applicationKey is not 64 lowercase hexadecimal digits");
    s.experienceCurrency = Text(root, "rewardsStore.experienceCurrency");
    const json& currencies = root.at("rewardsStore").value("currencies", json::array());
    for (const json& currency : currencies)
        s.currencies.push_back({Text(currency, "id"), Text(currency, "name"), Text(currency, "picture")});
    return s;
}

}  // namespace

std::optional<PublisherSettings> PublisherSettings::Load(const QString& file, QString* error) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(file, in.errorString());
        return std::nullopt;
    }
    try {
        return Parse(json::parse(in.readAll().toStdString()));
    } catch (const std::exception& e) {
        *error = QStringLiteral("%1: %2").arg(file, e.what());
        return std::nullopt;
    }
}

const PublisherSettings& PublisherSettings::Shipped() {
    static const PublisherSettings settings = [] {
        QString error;
        auto loaded = Load(engine::DataFile("publisher.json"), &error);
        if (!loaded) throw std::runtime_error(error.toStdString());
        return *loaded;
    }();
    return settings;
}

}  // namespace platform
