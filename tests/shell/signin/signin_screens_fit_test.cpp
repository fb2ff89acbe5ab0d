// The sign-in and profile screens at the phone and tablet sizes the game is checked at: every panel and
// button lies inside the window. With TOLVANE_SHOTS set to a folder, each is also written there as a picture.
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>

#include "shell/user_interface.h"
#include "signin_fixture.h"
#include "support/pictures.h"

namespace signin_test {
namespace {

class SigninScreensFit : public SigninTest, public testing::WithParamInterface<QSize> {
protected:
    void Check(const QString& state) {
        game.Step(1.5);
        test::ExpectFramedInside(game.runtime().window(), {"Panel_QMLTYPE", "KitButton_QMLTYPE"}, state,
                                 GetParam());
    }
};

TEST_P(SigninScreensFit, LoginEditorProfileAndPopups) {
    game.Resize(GetParam());
    UserInterface& hub = OpenSignin();
    Check("login");
    PlayerSaveData model = hub.playerSaveData();
    model._name = "Arjun \U0001F3F9";
    model._avatarId = "1";
    model.userId = "k2Jd93LmQa";
    model.isProfileCreated = true;
    model.oftueGameWon = true;
    model._levelNumber = 4;
    model._xpScore = 12;
    hub.SetPlayerSaveData(model);
    hub.SwitchScreen(ScreenNames::ProfileEdit);
    Check("profile-edit");
    hub.SwitchScreen(ScreenNames::Profile);
    Check("profile");
    hub.ShowPopup(ScreenNames::ProfileLoginScreen);
    Check("profile-login-popup");
    hub.ShowPopup(ScreenNames::ProfileLogoutScreen, {}, true);
    Check("profile-logout-popup");
    hub.ShowPopup(ScreenNames::ChallengeLoginPopup, {}, true);
    Check("challenge-sign-in-offer");
    hub.ShowPopup(ScreenNames::AutoLoginPopup, {}, true);
    Check("map-sign-in-offer");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SigninScreensFit, test::kShapes, test::ShapeName);

}  // namespace
}  // namespace signin_test
