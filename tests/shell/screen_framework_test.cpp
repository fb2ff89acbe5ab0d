// The registry's transitions: their sounds, skipped fades, the touch gate around a closing popup, and a
// screen's parameter.
#include "core/audio_controller.h"
#include "engine/runtime/templates.h"
#include "hub_fixture.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"

namespace shell_test {
namespace {

class ScreenFrameworkTest : public HubTest {
protected:
    std::string LastTransitionSound() const {
        const auto& clip = AudioController::con()->backupAudioSource.Clip();
        return clip ? clip->Address() : "";
    }
};

TEST_F(ScreenFrameworkTest, EachSwitchSoundsAfterTheFadeOutExceptFromTheCollections) {
    engine::Node managers = engine::Instantiate("ShellManagersFixture");
    managers.Add<AudioController>();
    UserInterface& hub = OpenHub();
    game.Step(0.5);
    EXPECT_EQ(LastTransitionSound(), "sound/screens/gong");

    hub.SwitchScreen(ScreenNames::Home);
    game.Step(0.2);
    EXPECT_EQ(LastTransitionSound(), "sound/screens/gong") << "not before the fade-out ends";
    game.Step(0.1);
    EXPECT_EQ(LastTransitionSound(), "sound/screens/boom");

    game.Step(0.5);
    hub.SwitchScreen(ScreenNames::CollectionScreen);  // a silent screen
    game.Step(0.8);
    hub.SwitchScreen(ScreenNames::Login);
    game.Step(0.8);
    EXPECT_NE(Shown(ScreenNames::Login), nullptr);
    EXPECT_EQ(LastTransitionSound(), "sound/screens/boom") << "leaving the collections makes no sound";
    managers.Destroy();
}

TEST_F(ScreenFrameworkTest, ClosingTheOfferInfoKeepsTouchesOnWhileItSlidesOut) {
    UserInterface& hub = OpenHub();
    game.Step(0.5);
    hub.ShowPopup(ScreenNames::OfferZoneInfo);
    game.Step(0.7);
    OpenPopup(ScreenNames::OfferZoneInfo)->ClosePopup();
    game.Step(0.1);
    EXPECT_TRUE(hub.swipeAllowed);
    EXPECT_FALSE(scene.Find("touchShield").activeSelf());

    hub.ShowPopup(ScreenNames::RateUS);
    game.Step(0.7);
    OpenPopup(ScreenNames::RateUS)->ClosePopup();
    game.Step(0.1);
    EXPECT_FALSE(hub.swipeAllowed) << "any other popup closes with touches off";
    EXPECT_TRUE(scene.Find("touchShield").activeSelf());
}

TEST_F(ScreenFrameworkTest, BetweenScreensThatSkipTheirFadesASwitchTakesOneStep) {
    UserInterface& hub = OpenHub();
    game.Step(0.5);
    hub.SwitchScreen(ScreenNames::ProfileEdit);
    game.Step(0.6);
    ASSERT_NE(Shown(ScreenNames::ProfileEdit), nullptr);
    hub.SwitchScreen(ScreenNames::Black, 3);
    EXPECT_EQ(Shown(ScreenNames::ProfileEdit), nullptr);
    ASSERT_NE(Shown(ScreenNames::Black), nullptr);
    EXPECT_EQ(Shown(ScreenNames::Black)->screenParams().toInt(), 3);
    EXPECT_FALSE(hub.isInTransition);
}

// A switch made while a screen is still fading in makes that screen leave too: it does not stay under the
// next one, nor become current once its fade-in ends.
TEST_F(ScreenFrameworkTest, ASwitchDuringAFadeInLeavesOnlyTheNewScreen) {
    UserInterface& hub = OpenHub();
    game.Step(0.5);
    hub.SwitchScreen(ScreenNames::Home);
    game.Step(0.4);  // Login gone, Home still fading in
    hub.SwitchScreen(ScreenNames::Login);
    game.Step(2);
    EXPECT_EQ(Shown(ScreenNames::Home), nullptr);
    EXPECT_NE(Shown(ScreenNames::Login), nullptr);
    EXPECT_EQ(hub.screenData.currentScreen(), Shown(ScreenNames::Login));
}

// Two switches while one screen fades out: the later one wins, and only it is left on the stack.
TEST_F(ScreenFrameworkTest, TwoSwitchesWithinOneFadeOutLeaveTheLaterScreen) {
    UserInterface& hub = OpenHub();
    game.Step(2);
    hub.SwitchScreen(ScreenNames::Home);
    game.Step(0.1);  // Login still fading out
    hub.SwitchScreen(ScreenNames::CollectionScreen);
    game.Step(3);
    EXPECT_EQ(Shown(ScreenNames::Login), nullptr);
    EXPECT_EQ(Shown(ScreenNames::Home), nullptr);
    ASSERT_NE(Shown(ScreenNames::CollectionScreen), nullptr);
    EXPECT_EQ(hub.screenData.currentScreen(), Shown(ScreenNames::CollectionScreen));
}

TEST_F(ScreenFrameworkTest, HidingAScreenForgetsItsParameter) {
    OpenHub();
    game.Step(0.5);
    BaseScreen* login = Shown(ScreenNames::Login);
    ASSERT_NE(login, nullptr);
    login->Show(QVariant(7));
    EXPECT_EQ(login->screenParams().toInt(), 7);
    login->Hide(false);
    EXPECT_FALSE(login->screenParams().isValid());
    login->Show({});
    EXPECT_FALSE(login->screenParams().isValid());
}

}  // namespace
}  // namespace shell_test
