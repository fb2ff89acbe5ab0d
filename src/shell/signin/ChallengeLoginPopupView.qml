// The sign-in offer of the challenges.
SignInOfferPopup {
    behaviourKind: "ChallengeLoginPopup"
    popupName: "ChallengeLoginPopup"
    title: "Challenges"
    message: "Sign in to take on the challenges and keep your streak."
}
