// A screen asked for is made over the frames while the last one fades out, and woken only once it is made:
// a frame given little time to make it makes it over many, and what the player meets stays the same.
#include "engine/runtime/input.h"
#include "engine/runtime/made_ahead.h"
#include "hub_fixture.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"

namespace shell_test {
namespace {

class ScreenMakingTest : public HubTest {
protected:
    // The login shown, with a screen of many parts registered, and the making of screens held.
    UserInterface& OpenHeldHub() {
        UserInterface& hub = OpenHub();
        game.Step(0.5);
        hub.screenData.screens.push_back({ScreenNames::Profile, "ShellFixtureCrowdedScreen"});
        engine::SetCopyMakingBudget(0);
        return hub;
    }
    // Lets the making go on at a millisecond a frame.
    static void MakeSlowly() { engine::SetCopyMakingBudget(1); }
    // Hidden holders of screens being made, under the screen parent.
    int Holders() const {
        int found = 0;
        for (const engine::Node& child : scene.Find("screenParent").children())
            if (child.name() == "madeAhead") ++found;
        return found;
    }
    bool TouchShieldUp() const { return scene.Find("touchShield").activeSelf(); }
};

TEST_F(ScreenMakingTest, AScreenMadeOverFramesShowsOnceMadeAndWorksAsAFreshOne) {
    UserInterface& hub = OpenHeldHub();
    hub.SwitchScreen(ScreenNames::Profile);
    game.Step(0.4);  // the login has faded out
    EXPECT_EQ(Shown(ScreenNames::Profile), nullptr) << "still being made, asleep";
    EXPECT_TRUE(hub.screenData.MakingScreen());
    EXPECT_TRUE(TouchShieldUp());
    EXPECT_TRUE(hub.ShownScreens().empty()) << "the login went at the end of its fade-out";

    MakeSlowly();
    ASSERT_TRUE(game.StepUntil([&] { return Shown(ScreenNames::Profile) != nullptr; }, 20));
    EXPECT_EQ(hub.ShownScreens().size(), 1u);
    game.Step(0.5);
    EXPECT_EQ(Holders(), 0);
    EXPECT_EQ(hub.screenData.currentScreen(), Shown(ScreenNames::Profile));
    EXPECT_FALSE(TouchShieldUp());
    EXPECT_FALSE(hub.isInTransition);
    int presses = 0;
    ButtonOf("ProfileBack").AddListener([&] { ++presses; });
    EXPECT_TRUE(game.Tap("ProfileBack"));
    EXPECT_EQ(presses, 1);
}

class SwitchDuringTheMaking : public ScreenMakingTest, public testing::WithParamInterface<double> {};

// A second switch replaces the first, whether it comes during the fade-out or while the switch waits for
// its screen: the copy half made goes, and only the last screen asked for is ever woken.
TEST_P(SwitchDuringTheMaking, LeavesOnlyTheLastScreen) {
    UserInterface& hub = OpenHeldHub();
    hub.SwitchScreen(ScreenNames::Profile);
    game.Step(GetParam());
    ASSERT_EQ(Shown(ScreenNames::Profile), nullptr);
    hub.SwitchScreen(ScreenNames::Home);
    MakeSlowly();
    int profiles = 0;
    for (int frame = 0; frame < 1200 && !Shown(ScreenNames::Home); ++frame) {
        game.Step(1.0 / 60);
        if (Shown(ScreenNames::Profile)) ++profiles;
    }
    game.Step(1);
    EXPECT_EQ(profiles, 0);
    ASSERT_EQ(hub.ShownScreens().size(), 1u);
    EXPECT_EQ(hub.screenData.currentScreen(), Shown(ScreenNames::Home));
    EXPECT_EQ(Holders(), 0);
    EXPECT_FALSE(TouchShieldUp());
}

INSTANTIATE_TEST_SUITE_P(FadingOutAndWaiting, SwitchDuringTheMaking, testing::Values(0.1, 0.4));

// Back while the next screen is being made reaches nothing, as a tap would: the switch goes on.
TEST_F(ScreenMakingTest, BackWhileAScreenIsMadeLeavesTheSwitchAlone) {
    UserInterface& hub = OpenHeldHub();
    MakeSlowly();
    hub.SwitchScreen(ScreenNames::Home);
    ASSERT_TRUE(game.StepUntil([&] { return Shown(ScreenNames::Home) != nullptr; }, 5));
    game.Step(0.5);
    engine::SetCopyMakingBudget(0);
    hub.SwitchScreen(ScreenNames::Profile);
    for (const double wait : {0.1, 0.3}) {
        game.Step(wait);
        engine::PressBack();
    }
    MakeSlowly();
    ASSERT_TRUE(game.StepUntil([&] { return Shown(ScreenNames::Profile) != nullptr; }, 20));
    game.Step(1);
    ASSERT_EQ(hub.ShownScreens().size(), 1u);
    EXPECT_NE(Shown(ScreenNames::Profile), nullptr);
}

}  // namespace
}  // namespace shell_test
