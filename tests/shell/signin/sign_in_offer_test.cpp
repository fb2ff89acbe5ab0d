// The sign-in offers over the arena map: the close button does nothing once the sign-in has started, the
// outcome closes the popup, and the arena map's offer just closes for a player already signed in.
#include "shell/base_screen.h"
#include "shell/user_interface.h"
#include "signin_fixture.h"

namespace signin_test {
namespace {

class OfferTest : public SigninTest {
protected:
    // Stores a named player with the onboarding flags set before opening the hub, because the
    // first screen is chosen from the stored model. Such a player lands on the arena map instead
    // of the login.
    UserInterface& OpenOverMap() {
        PlayerSaveData model;
        model.isFTUECompleted = model.oftueGameCompleted = model.isProfileCreated = true;
        model._name = "Karn";
        StorePlayer(model);
        UserInterface& hub = OpenSignin();
        EXPECT_NE(Shown(ScreenNames::LevelSelectionScreen), nullptr);
        return hub;
    }
};

TEST_F(OfferTest, OnceTheSignInStartsTheCloseButtonWaitsAndTheOutcomeLeadsToAFreshMap) {
    UserInterface& hub = OpenOverMap();
    hub.ShowPopup(ScreenNames::ChallengeLoginPopup);
    game.Step(1);
    // The stalled sign-in keeps the popup in its busy state, so the close button can be pressed
    // between the start and the outcome.
    services->faults().Set(platform::Service::Games, "SignIn", platform::Fault::Stall, 1);
    ASSERT_TRUE(game.Tap("offerSignIn"));
    game.Step(0.2);
    // The result of this tap is left unchecked on purpose of the test's rule: what counts is that
    // the popup is still open 1 s later, longer than a working close button needs.
    game.Tap("offerClose");
    game.Step(1);
    EXPECT_NE(OpenPopup(ScreenNames::ChallengeLoginPopup), nullptr) << "the close button takes no input now";
    services->faults().ReleaseStalled();
    game.Step(2);
    EXPECT_EQ(OpenPopup(ScreenNames::ChallengeLoginPopup), nullptr);
    EXPECT_TRUE(StoredDocument().isGooglePlayAuthValid);
    EXPECT_EQ(StoredModel()._name, "Karn") << "the local model went up as the first cloud copy";
    EXPECT_NE(Shown(ScreenNames::LevelSelectionScreen), nullptr);
}

TEST_F(OfferTest, TheCloseButtonAndAFailedSignInBothCloseTheOffer) {
    UserInterface& hub = OpenOverMap();
    hub.ShowPopup(ScreenNames::ChallengeLoginPopup);
    game.Step(1);
    ASSERT_TRUE(game.Tap("offerClose"));
    game.Step(1);
    EXPECT_EQ(OpenPopup(ScreenNames::ChallengeLoginPopup), nullptr);

    hub.ShowPopup(ScreenNames::ChallengeLoginPopup);
    game.Step(1);
    // The offer is opened a second time for the failing case, as the close button has already
    // dismissed the first. A failure closes it too but leaves no valid games sign-in in the store.
    services->faults().Set(platform::Service::Games, "SignIn", platform::Fault::Fail, 1);
    ASSERT_TRUE(game.Tap("offerSignIn"));
    game.Step(1.5);
    EXPECT_EQ(OpenPopup(ScreenNames::ChallengeLoginPopup), nullptr);
    EXPECT_FALSE(StoredDocument().isGooglePlayAuthValid);
}

TEST_F(OfferTest, TheMapsOfferJustClosesForAPlayerAlreadySignedIn) {
    UserInterface& hub = OpenOverMap();
    // Signing in on the service directly leaves the stored document untouched. Its isLoggedIn flag
    // can therefore show afterwards whether the popup ran a sign-in of its own.
    services->games().SignIn([](const platform::Result<>&) {});
    game.Step(0.1);
    hub.ShowPopup(ScreenNames::AutoLoginPopup);
    game.Step(1);
    ASSERT_TRUE(game.Tap("offerSignIn"));
    game.Step(1);
    EXPECT_EQ(OpenPopup(ScreenNames::AutoLoginPopup), nullptr);
    EXPECT_FALSE(StoredDocument().isLoggedIn) << "no sign-in ran";
}

}  // namespace
}  // namespace signin_test
