#pragma once
// The sign-in and sign-out offer of the profile screen and the settings: sign in with the games account,
// sign out, or later. The arena map's sleep marks stay hidden from its opening until the sign-in starts or
// the player leaves it.
#include "engine/runtime/controls.h"
#include "shell/base_screen.h"

class ProfileLoginPopUp : public BaseScreen {
public:
    void OnSignInButtonPressed();
    void OnLogoutButtonPressed();
    void OnSignInLaterButtonPressed();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Button _closeButton{this, "closeButton"};
    engine::Button signInButton{this, "signInButton", engine::optional};
    engine::Button logoutButton{this, "logoutButton", engine::optional};
    engine::Label _textDisplay{this, "textDisplay"};
    engine::Tuned<QString> _loggingInText{this, "loggingInText", "Logging in Please Wait..."};
};
