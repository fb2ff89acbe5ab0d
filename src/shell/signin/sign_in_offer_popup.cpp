/*
 * Runs the sign-in offers: a shared flow that fades the offer into a signing-in line, and the
 * arena map's variant with its own closing, sign-out and mark timing. Start keeps the clock's time
 * scale and OnMissionSignInExit puts it back. Both sign-in handlers check the connection first and
 * then meet in StartSignIn, which locks the button, runs the fades and calls the login manager.
 */
#include "shell/signin/sign_in_offer_popup.h"

#include "core/common_utilities.h"
#include "engine/core/clock.h"
#include "engine/time/delay.h"
#include "engine/time/sequence.h"
#include "engine/time/tween.h"
#include "platform/services.h"
#include "shell/arena_map_link.h"
#include "shell/signin/login_manager.h"
#include "shell/user_interface.h"

void SignInOfferPopup::Awake() {
    BaseScreen::Awake();
    if (HidesSleepMarks()) ShowMapSleepMarks(false, this);
}

// HidesSleepMarks is not asked here, because SignInPopUp hides the marks by its own delay while
// that method still answers false for it. After a sign-in started there, this is the call that
// shows them again.
void SignInOfferPopup::OnDestroy() {
    ShowMapSleepMarks(true, this);
}

void SignInOfferPopup::Start() {
    currentTimeScale = engine::clock().TimeScale();
    // Listeners already on the close button are dropped, so a press runs OnMissionSignInExit
    // alone. SignInPopUp::Start leaves them in place and adds its own.
    _closeButton.RemoveAllListeners();
    _closeButton.AddListener([this] { OnMissionSignInExit(); }, watch());
    signInButton.AddListener([this] { OnSignInButtonPressed(); }, watch());
    StartBackButtonAndShine();
}

void SignInOfferPopup::StartBackButtonAndShine() {
    backButton.SetAlpha(0);
    engine::Delay(backButtonFadeDelay,
                  [back = backButton] {
                      if (back) back.TweenAlpha(1, 0.5f).RealTime();
                  },
                  {.owner = watch()});
    engine::KillTweensOf(vuvuvavShine.object());
    // Incremental loops go on from the angle reached: -180 degrees in 7.5 s makes a full turn in
    // 15 s with no jump back. Real time keeps the rays turning at time scale 0.
    vuvuvavShine.TweenRotation(-180, 7.5f)
        .Ease(engine::Ease::Linear)
        .Loops(engine::kForever, engine::Loop::Incremental)
        .RealTime();
}

void SignInOfferPopup::OnSignInButtonPressed() {
    if (!CommonUtilities::CheckInternetConnection()) return;
    _closeButton.SetInteractable(false);
    StartSignIn();
}

void SignInOfferPopup::StartSignIn() {
    signInButton.SetInteractable(false);
    // The offer is gone after 0.25 s and the signing-in line starts at 0.5 s, so the two do not
    // overlap.
    for (const engine::Widget* offer : std::initializer_list<const engine::Widget*>{
             &_wARINGtextDisplay, &_textDisplay, &vuvuvavImage_preSignin})
        offer->TweenAlpha(0, 0.25f);
    engine::Sequence(watch())
        .AppendInterval(0.25f)
        .AppendInterval(0.25f)
        .Append(_signingInText.TweenAlpha(1, 0.25f))
        .Join(vuvuvavImage.TweenAlpha(1, 0.25f));
    // The requester is set before the login starts, so the manager already holds this popup when
    // the login begins.
    if (auto* manager = LoginManager::instance()) {
        manager->SetRequester(this);
        manager->OnGooglePlayServiceLogin();
    }
    if (HidesSleepMarks()) ShowMapSleepMarks(true, this);
}

void SignInOfferPopup::OnMissionSignInExit() {
    // When this is the last popup open, the hub may afterwards set its own prePopupTimeScale, as
    // its teardown callback runs.
    engine::clock().SetTimeScale(currentTimeScale);
    if (auto* hub = UserInterface::instance()) hub->DestryPopup(this, true, false, true);
    backButton.SetAlpha(0);
    if (HidesSleepMarks()) ShowMapSleepMarks(true, this);
}

void SignInPopUp::Awake() {
    // The map's offer hides the marks itself, a moment later and only over the map: it skips the offer's
    // own hiding at once.
    BaseScreen::Awake();  // NOLINT(bugprone-parent-virtual-call)
    const auto* hub = UserInterface::instance();
    if (!hub || !hub->IsScreenShown(ScreenNames::LevelSelectionScreen)) return;
    engine::Delay(0.2f, [this] { ShowMapSleepMarks(false, this); },
                  {.owner = watch(), .clock = engine::Timing::Real});
}

// The base Start is not called, so currentTimeScale keeps its initial 1; this popup closes through
// ClosePopup, which is not given that value.
void SignInPopUp::Start() {
    _closeButton.AddListener([this] { OnSignInLaterButtonPressed(); }, watch());
    signInButton.AddListener([this] { OnSignInButtonPressed(); }, watch());
    StartBackButtonAndShine();
}

void SignInPopUp::OnSignInButtonPressed() {
    if (!CommonUtilities::CheckInternetConnection()) return;
    // The player may have signed in since the offer was made; the popup then closes without
    // starting another login.
    if (platform::services().games().IsAuthenticated()) {
        ClosePopup(false);
        return;
    }
    StartSignIn();
}

void SignInPopUp::OnLogoutButtonPressed() {
    if (!platform::services().games().IsAuthenticated()) return;
    if (auto* manager = LoginManager::instance()) manager->SignOut();
    ShowMapSleepMarks(true, this);
    ClosePopup(false);
}

void SignInPopUp::OnSignInLaterButtonPressed() {
    backButton.SetAlpha(0);
    // The link may be unset, so it is tested before the call. The challenge offers are asked for
    // while this popup is still open, and just over the map.
    if (const auto& offers = ArenaMapLink::Get().showChallengePopups;
        offers && UserInterface::instance()->IsScreenShown(ScreenNames::LevelSelectionScreen))
        offers();
    ShowMapSleepMarks(true, this);
    ClosePopup(false);
}

ENGINE_BEHAVIOUR(SignInOfferPopup);
ENGINE_BEHAVIOUR(ChallengeLoginPopup);
ENGINE_BEHAVIOUR(DailySignInPopup);
ENGINE_BEHAVIOUR(LeaderboardLoginPopup);
ENGINE_BEHAVIOUR(SignInPopUp);
