// The first match's tip on help, as the HUD lends it to the tips: the menu opens on its help button.
#include "presentation/hud/hud_fixture.h"
#include "tutorials/tips/oftue_controller.h"

namespace {

TEST_F(MatchHud, TheHelpTipOpensTheMenuOnItsHelpButton) {
    Load({});
    OFTUEController* tips = OFTUEController::instance();
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->startHelpButtonTip) << "the HUD lends the help tip its pointer";
    EXPECT_FALSE(game.Find("helpButton")) << "the menu is shut";
    EXPECT_TRUE(tips->startHelpButtonTip());
    game.Step(0.6);
    EXPECT_TRUE(game.Find("helpButton"));
    SaveShot("hud-help-tip");
}

}  // namespace
