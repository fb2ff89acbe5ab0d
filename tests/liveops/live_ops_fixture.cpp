/*
 * Builds a headless game on its own data folder, with its own platform services, and brings the
 * hub and live managers up inside it. A test stores a player, then opens, then sets the server
 * date: the player has to be on disk before the hub starts, and the date goes to a manager that
 * opening creates. From there tests act through the hub and managers and check the recorded screen
 * switches, the open popups and the analytics log.
 */
#include "live_ops_fixture.h"

#include <nlohmann/json.hpp>

#include "core/dev_settings.h"
#include "core/engagement_manager.h"
#include "engine/core/clock.h"
#include "engine/runtime/templates.h"
#include "liveops/booster_manager.h"
#include "liveops/challenges/challenges.h"
#include "liveops/google_ad_manger.h"
#include "liveops/live_features.h"
#include "liveops/reward_manager.h"
#include "liveops/shop/shop_manager.h"
#include "liveops/timed/timed_reward_clock.h"
#include "platform/embedded/analytics.h"
#include "shell/model/data_manager.h"
#include "shell/model/save_store.h"
#include "shell/user_interface.h"

namespace liveops_test {

LiveOpsTest::LiveOpsTest() {
    services = std::make_unique<platform::Services>(
        platform::ServicesOptions{.dataFolder = game.dataFolder().path()});
    platform::Services::MakeCurrent(services.get());
}

// One frame runs between destroying the nodes and withdrawing the services, so whatever the nodes
// do in that frame still finds them. The time scale goes back to 1 because the clock is shared and
// an advertisement may have left it at 0.
LiveOpsTest::~LiveOpsTest() {
    if (scene) scene.Destroy();
    if (managers) managers.Destroy();
    if (shopNode) shopNode.Destroy();
    game.Step(1.0 / 60);
    engine::clock().SetTimeScale(1);
    platform::Services::MakeCurrent(nullptr);
}

PlayerSaveData LiveOpsTest::Veteran() {
    PlayerSaveData model;
    model.isFTUECompleted = model.oftueGameCompleted = model.isProfileCreated = true;
    return model;
}

// A failed write ends this helper only; the calling test is marked as failed but runs on.
void LiveOpsTest::StorePlayer(const PlayerSaveData& model) {
    SaveStore store({.preferences = &services->preferences(), .network = &services->reachability()});
    ASSERT_TRUE(store.WritePlayer(model));
}

void LiveOpsTest::Open(bool withAds, const QString& hubTemplate) {
    managers = engine::Instantiate("ShellManagersFixture");
    managers.Add<DevSettings>();
    managers.Add<EngagementManager>();
    managers.Add<DataManager>();
    scene = engine::Instantiate(hubTemplate);
    managers.Add<BoosterManager>();
    managers.Add<RewardManager>();
    managers.Add<LiveFeatures>();
    managers.Add<TimedRewardClock>();
    managers.Add<LiveChallenges>();
    if (withAds) managers.Add<GoogleAdManger>();
    shopNode = engine::Instantiate("ShellManagersFixture");
    shopNode.Add<ShopManager>();
    // The hub exists only once the scene is made, so the handler is set here. Switches made while
    // starting up are dropped below.
    hub().OnScreenSwitched = [this](ScreenNames screen) { switches.push_back(screen); };
    game.Step(0.5);
    switches.clear();
}

void LiveOpsTest::FetchDate(const QString& isoUtc) {
    DataManager::instance()->SetServerDate(QDateTime::fromString(isoUtc, Qt::ISODate));
}

void LiveOpsTest::OpenAsVeteranOn(const QDateTime& date) {
    engine::clock().PinDate(date);
    StorePlayer(Veteran());
    Open();
    FetchDate(date.toString(Qt::ISODate));
}

bool LiveOpsTest::PopupOpen(ScreenNames name) const {
    for (BaseScreen* popup : hub().OpenPopups())
        if (popup->screenName() == name) return true;
    return false;
}

// Reads the whole log afresh and keeps the analytics entries in order. A line that is not JSON
// throws.
std::vector<std::string> LiveOpsTest::Events() const {
    std::vector<std::string> events;
    for (const QByteArray& line : services->analyticsLog().Lines()) {
        const auto entry = nlohmann::json::parse(line.toStdString());
        if (entry["sdk"] == "analytics") events.push_back(entry["event"].get<std::string>());
    }
    return events;
}

// Matches the whole name, so an event ending in _1 does not count one ending in _10.
size_t LiveOpsTest::CountOf(const std::string& event) const {
    const auto events = Events();
    return size_t(std::count(events.begin(), events.end(), event));
}

BoosterManager& LiveOpsTest::wallet() const {
    return *BoosterManager::instance();
}
RewardManager& LiveOpsTest::rewards() const {
    return *RewardManager::instance();
}
LiveFeatures& LiveOpsTest::features() const {
    return *LiveFeatures::instance();
}
// Needs Open(true); without it no advertising manager is added.
GoogleAdManger& LiveOpsTest::ads() const {
    return *GoogleAdManger::instance();
}
UserInterface& LiveOpsTest::hub() const {
    return *UserInterface::instance();
}
const PlayerSaveData& LiveOpsTest::model() const {
    return *UserInterface::instance()->runTimeData();
}

}  // namespace liveops_test
