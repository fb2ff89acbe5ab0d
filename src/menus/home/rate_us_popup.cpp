/*
 * Wires the stars and the submit and later buttons on Awake, then runs the review as two
 * asynchronous steps, request and launch. Two fields, requesting and _playReviewInfo, between them
 * mark those steps as running and hold back a second request.
 */
#include "menus/home/rate_us_popup.h"

#include "core/engagement_manager.h"
#include "platform/services.h"

ENGINE_BEHAVIOUR(RateUS);

void RateUS::Awake() {
    BaseScreen::Awake();
    for (size_t i = 0; i < starsToggle.size(); ++i)
        starsToggle[i].AddListener([this, stars = int(i) + 1](bool) { OnStarClicked(stars); }, watch());
    submitButton.AddListener([this] { SubmitButton(); }, watch());
    laterButton.AddListener([this] { SubmitLaterButton(); }, watch());
}

// The stars only show the choice, which nothing stores or sends.
void RateUS::OnStarClicked(int starIndex) {
    // Redraws the whole row, not just the tapped star: tapping the third lights indexes 0 to 2 and
    // darkens the rest, so no gap can appear.
    for (size_t i = 0; i < starsToggle.size(); ++i) starsToggle[i].SetIsOn(int(i) < starIndex, false);
}

int RateUS::starsLit() const {
    int lit = 0;
    for (const engine::Toggle& star : starsToggle) lit += star.isOn() ? 1 : 0;
    return lit;
}

void RateUS::SubmitButton() {
    if (auto* engagement = EngagementManager::instance())
        engagement->LogFirebaseAnalytics("app_ratebutton_pressed");
    OpenGoogleReviewPopup();
}

// Asks for a review flow, then launches it with the token; a failed request ends quietly.
void RateUS::OpenGoogleReviewPopup() {
    if (reviewRunning()) return;
    requesting = true;
    platform::services().review().RequestReview([this, alive = watch()](platform::Result<int> request) {
        // The answer may arrive after the popup has gone, so alive is tested before a member is
        // touched; the launch callback does the same.
        if (!alive) return;
        requesting = false;
        if (!request.ok()) return;
        _playReviewInfo = request.value;
        platform::services().review().LaunchReview(*_playReviewInfo,
                                                   [this, alive](const platform::Result<>& /*flow*/) {
                                                       if (alive) _playReviewInfo.reset();
                                                   });
    });
}
