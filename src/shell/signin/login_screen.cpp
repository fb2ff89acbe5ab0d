/*
 * Offers the guest and games sign-ins and shows which one is in progress. A press plays a sound,
 * registers this screen as the requester and passes control to LoginManager, while UpdateButtons
 * locks the pressed button and hides the other. The manager calls ResetScreen when a games sign-in
 * fails or cannot start.
 */
#include "shell/signin/login_screen.h"

#include "core/all_engagement_events.h"
#include "core/audio_controller.h"
#include "core/common_utilities.h"
#include "engine/time/tween.h"
#include "shell/signin/engagement.h"
#include "shell/signin/login_manager.h"
#include "shell/signin/shine.h"

void LoginScreen::Start() {
    _guestLoginButton.AddListener([this] { OnLoginAsGuestButtonPressed(); }, watch());
    _googlePlayLoginButton.AddListener([this] { OnGooglePlayLoginPressed(); }, watch());
    // The original captions must be read before ResetScreen runs, because it writes these two
    // fields back to the buttons.
    _defaultGuestText = guestCaption.get();
    _defaultgoolgePLayText = gamesCaption.get();
    ResetScreen();
    signin::LogEvent(AllEngagementEvents::Login_Screen_Open);
    if (auto* audio = AudioController::con()) {
        audio->StopMusic();
        audio->GameAudioInit();
    }
    StartShine();
}

void LoginScreen::StartShine() {
    signin::StartShine(watch(), shineEffect, 1.0f, 0.75f);
    _googlePlayLoginButton.TweenMoveBy({0, 20}, 0.5f).Loops(engine::kForever, engine::Loop::Yoyo);
}

void LoginScreen::OnLoginAsGuestButtonPressed() {
    signin::PlayGameSound(LogbuttonPressSfx.get());
    auto* manager = LoginManager::instance();
    if (!manager) return;
    manager->SetRequester(this);
    // A guest goes straight to profile creation, with no connection test, unlike the games button.
    manager->_randomProfileGenerator().CreateProfile();
    signin::LogEvent(AllEngagementEvents::GA_guest_LoggedIn);
    UpdateButtons(_guestLoginButton, _googlePlayLoginButton);
}

void LoginScreen::OnGooglePlayLoginPressed() {
    signin::PlayGameSound(LogbuttonPressSfx.get());
    if (!CommonUtilities::CheckInternetConnection()) return;
    auto* manager = LoginManager::instance();
    if (!manager) return;
    manager->SetRequester(this);
    // The pressed look first: an answer that comes at once resets it, and must not be undone.
    UpdateButtons(_googlePlayLoginButton, _guestLoginButton);
    manager->OnGooglePlayServiceLogin();
}

void LoginScreen::UpdateButtons(const engine::Button& pressed, const engine::Button& other) {
    pressed.SetLabel(_loggingInText.get());
    pressed.SetInteractable(false);
    // With the other button hidden and the pressed one disabled, a second sign-in cannot be
    // started from this screen until it is reset.
    other.SetActive(false);
}

// Undoes all that UpdateButtons changes, whichever button was pressed, so it can also be called
// when nothing is in progress.
void LoginScreen::ResetScreen() {
    for (const engine::Button* button : {&_guestLoginButton, &_googlePlayLoginButton}) {
        button->SetActive(true);
        button->SetInteractable(true);
    }
    _guestLoginButton.SetLabel(_defaultGuestText);
    _googlePlayLoginButton.SetLabel(_defaultgoolgePLayText);
}

ENGINE_BEHAVIOUR(LoginScreen);
