// The soak loop placed beside the hub on the map: it walks home (the map), to the profile, home again and to
// the warrior choice on its timings, and then starts a match with the chosen warrior and pokes at it.
#include "tools/test_loop.h"
#include "engine/runtime/scene.h"
#include "match/game_controller.h"
#include "shell/user_interface.h"
#include "soak/soak_fixture.h"

namespace soak {
namespace {

TEST_F(SoakTest, TheSoakLoopWalksTheMenusIntoAMatch) {
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(PlayAsGuest());
    ASSERT_TRUE(ReachMap()) << Describe();
    UserInterface::instance()->SwitchScreen(ScreenNames::Profile);
    game->Step(2);
    UserInterface::instance()->node().Add<TestLoop>();
    game->Step(5.5);
    EXPECT_TRUE(Shows(ScreenNames::LevelSelectionScreen)) << Describe();  // this game's home
    game->Step(3);
    EXPECT_TRUE(Shows(ScreenNames::Profile)) << Describe();
    game->Step(3);
    EXPECT_TRUE(Shows(ScreenNames::LevelSelectionScreen)) << Describe();  // this game's home
    game->Step(3);
    EXPECT_TRUE(Shows(ScreenNames::ChooseWarrior)) << Describe();
    EXPECT_TRUE(game->StepUntil(
        [] { return GameController::instance() && !GameController::instance()->ActiveSeats().empty(); }, 60))
        << Describe();
    game->Step(90);  // the dice, the pause screen and the effects, on whatever they find
    EXPECT_TRUE(GameController::instance()) << Describe();
}

}  // namespace
}  // namespace soak
