#pragma once
// The warrior choice and the collections on the hub's test scene, with a stored player and a wallet holding
// a given number of coins.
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

}  // namespace roster_test
