#pragma once
// The warrior choice and the collections on the hub's test scene, with a stored player and a wallet holding
// a given number of coins.
#include <QSize>
#include <string>

#include "shell/hub_fixture.h"
#include "shell/model/player_save_data.h"

namespace roster_test {

class RosterTest : public shell_test::HubTest {
protected:
    // A player past the first match, with that many total wins.
    static PlayerSaveData Veteran(int totalWins = 0);
    // Stores the player, opens the scene, sets the coins and switches to the screen.
    BaseScreen* Open(const PlayerSaveData& model, int coins, ScreenNames screen);
    int Coins() const;
    PlayerSaveData Saved() const;
};

// The three shapes every screen is looked at: a phone, a short phone and a tablet.
inline const auto kShapes = testing::Values(QSize(540, 1170), QSize(540, 960), QSize(768, 1024));
inline std::string ShapeName(const testing::TestParamInfo<QSize>& info) {
    return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
}

}  // namespace roster_test
