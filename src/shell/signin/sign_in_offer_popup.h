#pragma once
// The sign-in offers of the features that want an account (daily missions, challenges, the leaderboard) and
// the arena map's periodic offer. Each shows the offer with turning rays behind its art; once sign-in is
// pressed the offer fades into a signing-in line, and the sign-in manager closes the popup with the outcome.
#include "engine/runtime/controls.h"
#include "shell/base_screen.h"

class SignInOfferPopup : public BaseScreen {
public:
    void OnSignInButtonPressed();
    // Closes the offer, giving the game back its time scale.
    void OnMissionSignInExit();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void StartBackButtonAndShine();
    // Whether the popup hides the arena map's sleep marks from its creation until the sign-in starts.
    virtual bool HidesSleepMarks() const { return false; }

    // Fades the offer out and the signing-in line in, and hands the sign-in to the manager.
    void StartSignIn();

    engine::Button _closeButton{this, "closeButton"};
    engine::Button signInButton{this, "signInButton"};
    engine::Label _textDisplay{this, "textDisplay"};
    engine::Label _wARINGtextDisplay{this, "warningText"};
    engine::Label _signingInText{this, "signingInText"};
    engine::Widget vuvuvavImage{this, "signingInImage"};
    engine::Widget vuvuvavImage_preSignin{this, "offerImage"};
    engine::Widget backButton{this, "backButton"};
    engine::Widget vuvuvavShine{this, "shine"};
    engine::Tuned<float> backButtonFadeDelay{this, "backButtonFadeDelay", 0.0f};
    float currentTimeScale = 1;
};

class ChallengeLoginPopup : public SignInOfferPopup {};
class DailySignInPopup : public SignInOfferPopup {};
class LeaderboardLoginPopup : public SignInOfferPopup {
protected:
    bool HidesSleepMarks() const override { return true; }
};

// The arena map's offer: it closes at once for a player already signed in, offers sign-out to one who is,
// and keeps its close button's own wiring. It hides the map's sleep marks a moment after it opens, and a
// later sign-in hands the map back its challenge offers.
class SignInPopUp : public SignInOfferPopup {
public:
    void OnSignInButtonPressed();
    void OnLogoutButtonPressed();
    void OnSignInLaterButtonPressed();

protected:
    void Awake() override;
    void Start() override;
};
