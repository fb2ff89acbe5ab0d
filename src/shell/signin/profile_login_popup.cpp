/*
 * Offers sign-in and sign-out through LoginManager while the arena map's sleep marks are out of
 * sight. Awake hides the marks, naming this popup as the one asking. The sign-in, the close button
 * and OnDestroy show them again, so a popup destroyed by some other route gives them back too.
 * Starting a sign-in leaves the popup open, registered as the manager's requester.
 */
#include "shell/signin/profile_login_popup.h"

#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "platform/services.h"
#include "shell/arena_map_link.h"
#include "shell/profile/profile_screen.h"
#include "shell/signin/login_manager.h"
#include "shell/user_interface.h"

void ProfileLoginPopUp::Awake() {
    BaseScreen::Awake();
    ShowMapSleepMarks(false, this);
}

void ProfileLoginPopUp::OnDestroy() {
    ShowMapSleepMarks(true, this);
}

void ProfileLoginPopUp::Start() {
    _closeButton.AddListener([this] { OnSignInLaterButtonPressed(); }, watch());
    if (signInButton) signInButton.AddListener([this] { OnSignInButtonPressed(); }, watch());
    if (logoutButton) logoutButton.AddListener([this] { OnLogoutButtonPressed(); }, watch());
}

void ProfileLoginPopUp::OnSignInButtonPressed() {
    UserInterface* hub = UserInterface::instance();
    if (!hub) return;
    if (!platform::services().reachability().IsReachable()) {
        hub->_ShowAndroidToastMessage("Internet Required");
        return;
    }
    // Both buttons are locked before the manager is called, so a second press cannot start another
    // login or close the popup during this one.
    _closeButton.SetInteractable(false);
    if (signInButton) signInButton.SetInteractable(false);
    // Label and text are copied for the callback, which then needs no pointer to the popup. The
    // text changes at alpha 0, 0.5 s in, and is fully visible again at 1 s.
    const engine::Label text = _textDisplay;
    const QString waiting = _loggingInText.get();
    engine::Sequence(watch())
        .AppendInterval(0.25f)
        .Append(text.TweenAlpha(0, 0.25f).OnComplete([text, waiting] {
            if (text) text.SetText(waiting);
        }))
        .AppendInterval(0.25f)
        .Append(text.TweenAlpha(1, 0.25f));
    if (auto* manager = LoginManager::instance()) {
        manager->SetRequester(this);
        manager->OnGooglePlayServiceLogin();
    }
    ShowMapSleepMarks(true, this);
}

// The signed-in look of the profile screen comes with the outcome, and only with a success (the sign-in
// manager switches it).
void ProfileLoginPopUp::OnLogoutButtonPressed() {
    if (!platform::services().games().IsAuthenticated()) return;
    if (auto* manager = LoginManager::instance()) manager->SignOut();
}

void ProfileLoginPopUp::OnSignInLaterButtonPressed() {
    ShowMapSleepMarks(true, this);
    ClosePopup(false);
}

ENGINE_BEHAVIOUR(ProfileLoginPopUp);
