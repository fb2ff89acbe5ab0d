/*
 * Puts a stored player on a chosen hub screen. Open saves the model before the scene is created,
 * then sets the wallet and switches screens, while Coins and Saved read back from the live
 * singletons what a test's taps have changed.
 */
#include "roster/roster_fixture.h"

#include "core/level_details.h"
#include "engine/runtime/templates.h"
#include "liveops/booster_manager.h"
#include "match/user_data.h"
#include "shell/user_interface.h"

namespace roster_test {

PlayerSaveData RosterTest::Veteran(int totalWins) {
    PlayerSaveData model;
    model.isFTUECompleted = model.oftueGameCompleted = model.isProfileCreated = true;
    model.totalWins = totalWins;
    return model;
}

BaseScreen* RosterTest::Open(const PlayerSaveData& model, int coins, ScreenNames screen) {
    StorePlayer(model);
    scene = engine::Instantiate("RosterFixture");
    game.Step(0.5);
    // The analytics' start asks once for notifications; this player says no.
    if (game.Tap("Don't allow")) game.Step(0.5);
    auto* wallet = BoosterManager::instance();
    // The call takes a change, not a total: with 30 coins held and 100 asked for it passes 70, and
    // with more held than asked for the change is negative.
    wallet->ModifyBoosterCounts(0, 0, 0, coins - wallet->GetCoinCount(), false);
    UserData::leveldetails = LevelDetails("Forest Edge");
    UserInterface::instance()->SwitchScreen(screen);
    game.Step(1);
    return Shown(screen);
}

int RosterTest::Coins() const {
    return BoosterManager::instance()->GetCoinCount();
}

PlayerSaveData RosterTest::Saved() const {
    return UserInterface::instance()->playerSaveData();
}

}  // namespace roster_test
