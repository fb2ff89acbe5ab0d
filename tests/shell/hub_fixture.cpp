/*
 * Prepares the saved state that the hub's tests start from, and looks up what the hub then shows.
 * A test stores its player and resume flag through services kept in the game's temporary data
 * folder, instantiates the hub scene and steps the game so that its start runs. The lookups read
 * the live hub, so they need the scene open.
 */
#include "hub_fixture.h"

#include <QQuickItem>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/runtime/templates.h"
#include "platform/embedded/analytics.h"
#include "shell/base_screen.h"
#include "shell/model/save_store.h"
#include "shell/user_interface.h"

namespace shell_test {

std::vector<std::string> AnalyticsEvents(const platform::Services& services) {
    std::vector<std::string> events;
    for (const QByteArray& line : services.analyticsLog().Lines()) {
        const auto entry = nlohmann::json::parse(line.toStdString());
        if (entry["sdk"] == "analytics") events.push_back(entry["event"].get<std::string>());
    }
    return events;
}

HubTest::HubTest() {
    services = std::make_unique<platform::Services>(
        platform::ServicesOptions{.dataFolder = game.dataFolder().path()});
    platform::Services::MakeCurrent(services.get());
}

HubTest::~HubTest() {
    // The scene goes first, and a frame runs while the services are still current. The clock
    // outlives the test, so a scale left at 0 by a popup is put back to 1.
    if (scene) scene.Destroy();
    game.Step(1.0 / 60);
    engine::clock().SetTimeScale(1);
    platform::Services::MakeCurrent(nullptr);
}

void HubTest::StorePlayer(const PlayerSaveData& model) {
    SaveStore store({.preferences = &services->preferences(), .network = &services->reachability()});
    // A failed write returns from this helper only; the calling test carries on.
    ASSERT_TRUE(store.WritePlayer(model));
}

void HubTest::SetReload(bool reload) {
    services->preferences().SetInt("Reload", reload ? 1 : 0);
}

UserInterface& HubTest::OpenHub() {
    scene = engine::Instantiate("ShellHubFixture");
    return *UserInterface::instance();
}

BaseScreen* HubTest::Shown(ScreenNames name) const {
    for (BaseScreen* screen : UserInterface::instance()->ShownScreens())
        if (screen->screenName() == name) return screen;
    return nullptr;
}

BaseScreen* HubTest::OpenPopup(ScreenNames name) const {
    for (BaseScreen* popup : UserInterface::instance()->OpenPopups())
        if (popup->screenName() == name) return popup;
    return nullptr;
}

engine::Button HubTest::ButtonOf(const QString& name) const {
    return engine::Button(engine::Node(static_cast<QObject*>(game.Find(name))));
}

}  // namespace shell_test
