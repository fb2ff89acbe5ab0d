#pragma once
// The hub on its test scene, in the headless game with the outside services on its temporary data folder.
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/controls.h"
#include "engine/runtime/node.h"
#include "platform/services.h"
#include "shell/model/player_save_data.h"
#include "support/game.h"

class BaseScreen;
class UserInterface;

namespace shell_test {

// The names of the analytics events logged so far, in order.
std::vector<std::string> AnalyticsEvents(const platform::Services& services);

class HubTest : public testing::Test {
protected:
    HubTest();
    ~HubTest() override;

    // Stores a player model and the resume flag as an earlier run would have left them.
    void StorePlayer(const PlayerSaveData& model);
    void SetReload(bool reload);
    // Opens the hub's scene; its start (and the first switch) runs on the next frame.
    UserInterface& OpenHub();
    // The screen or popup of that name shown now, or null.
    BaseScreen* Shown(ScreenNames name) const;
    BaseScreen* OpenPopup(ScreenNames name) const;
    // A visible button, by its object name.
    engine::Button ButtonOf(const QString& name) const;

    test::Game game;
    std::unique_ptr<platform::Services> services;
    engine::Node scene;
};

}  // namespace shell_test
