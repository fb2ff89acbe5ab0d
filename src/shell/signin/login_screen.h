#pragma once
// The first screen of a new player and the one every sign-out returns to: play as a guest, or sign in with
// the games account. A pressed button says "Please wait" and the other hides until the sign-in ends.
#include "engine/runtime/controls.h"
#include "shell/base_screen.h"

class LoginScreen : public BaseScreen {
public:
    void OnLoginAsGuestButtonPressed();
    void OnGooglePlayLoginPressed();
    // Back to ready: both buttons, their own captions.
    void ResetScreen();

protected:
    void Start() override;

private:
    void UpdateButtons(const engine::Button& pressed, const engine::Button& other);
    void StartShine();

    engine::Button _guestLoginButton{this, "guestLoginButton"};
    engine::Button _googlePlayLoginButton{this, "googlePlayLoginButton"};
    engine::ShaderValues shineEffect{this, "shineEffect"};
    engine::Tuned<QString> _loggingInText{this, "loggingInText", "Please wait"};
    engine::Tuned<QString> guestCaption{this, "guestCaption", "Play as Guest"};
    engine::Tuned<QString> gamesCaption{this, "gamesCaption", "Sign in with Games"};
    engine::Tuned<QString> LogbuttonPressSfx{this, "logButtonPressSfx", "sound/ui/start"};
    QString _defaultGuestText, _defaultgoolgePLayText;
};
