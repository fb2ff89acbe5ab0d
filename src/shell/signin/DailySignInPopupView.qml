// The sign-in offer of the daily missions.
SignInOfferPopup {
    behaviourKind: "DailySignInPopup"
    popupName: "MissionsSignInPopup"
    title: "Daily Missions"
    message: "Sign in to play the daily missions and collect their rewards."
}
