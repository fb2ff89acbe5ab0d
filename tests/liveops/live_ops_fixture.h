#pragma once
// The hub on a scene with the screens the live features open, and the live managers beside it, in the
// headless game on a temporary data folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/node.h"
#include "platform/services.h"
#include "shell/model/player_save_data.h"
#include "support/game.h"

class BoosterManager;
class RewardManager;
class LiveFeatures;
class GoogleAdManger;
class UserInterface;

#include "shell/base_screen.h"
#include "shell/user_interface.h"

namespace liveops_test {

class LiveOpsTest : public testing::Test {
protected:
    LiveOpsTest();
    ~LiveOpsTest() override;

    // A player past the first matches, so that the hub opens on the arena map.
    static PlayerSaveData Veteran();
    void StorePlayer(const PlayerSaveData& model);
    // Opens the hub and the managers (the advertising manager too when asked) and lets them start.
    void Open(bool withAds = false, const QString& hubTemplate = "LiveOpsHubFixture");
    // Sets the server date as a successful read would.
    void FetchDate(const QString& isoUtc);
    // A veteran opens the hub on a pinned date, which the server's clock also reads.
    void OpenAsVeteranOn(const QDateTime& date);
    // The open popup of that kind, or null.
    template <class Popup>
    Popup* ShownPopup() const {
        for (BaseScreen* popup : hub().OpenPopups())
            if (auto* found = dynamic_cast<Popup*>(popup)) return found;
        return nullptr;
    }
    bool PopupOpen(ScreenNames name) const;

    std::vector<std::string> Events() const;
    size_t CountOf(const std::string& event) const;
    // The screens switched to since the hub opened.
    std::vector<ScreenNames> switches;

    BoosterManager& wallet() const;
    RewardManager& rewards() const;
    LiveFeatures& features() const;
    GoogleAdManger& ads() const;
    UserInterface& hub() const;
    const PlayerSaveData& model() const;

    test::Game game;
    std::unique_ptr<platform::Services> services;
    engine::Node scene, managers, shopNode;
};

}  // namespace liveops_test
