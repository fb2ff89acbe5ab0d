// Faults the soak found, each kept from coming back by the shortest way to it.
#include "core/common_utilities.h"
#include "engine/runtime/scene.h"
#include "match/game_controller.h"
#include "match/user_data.h"
#include "platform/services.h"
#include "presentation/pause/pause_hud.h"
#include "shell/user_interface.h"
#include "soak_fixture.h"

namespace soak {
namespace {

// The hub's popups open over the level scene, so a lost connection in a match can be mended by a tap.
TEST_F(SoakTest, TheLostConnectionPopupOfAMatchTakesTheReconnectTap) {
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(PlayAsGuest());
    game->Step(10);
    start.services->SetReachable(false);
    CommonUtilities::CheckInternetConnectionInGame(false);
    ASSERT_TRUE(game->StepUntil([&] { return game->Find("reconnectButton"); }, 10));
    start.services->SetReachable(true);
    ASSERT_TRUE(game->Tap("reconnectButton"));
    EXPECT_TRUE(game->StepUntil([&] { return !game->Find("reconnectButton"); }, 10)) << Describe();
}

// Once a match has ended, its menu opens neither help nor pause under the results, which would lead back
// into the finished match and leave the player there.
TEST_F(SoakTest, AFinishedMatchOpensNoMenuUnderItsResults) {
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(PlayAsGuest());
    game->Step(2);
    PauseHud* menu = engine::FindFirst<PauseHud>();
    ASSERT_TRUE(menu);
    GameController::instance()->GameOver(false, false);
    menu->OpenHelpScreen();
    menu->OpenPauseScreen(false);
    game->Step(1);
    EXPECT_FALSE(Shows(ScreenNames::HelpScreen));
    EXPECT_FALSE(Shows(ScreenNames::PauseScreen));
    EXPECT_TRUE(ReachMap()) << Describe();
}

}  // namespace
}  // namespace soak
