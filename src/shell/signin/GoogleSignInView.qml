// The sign-in offer of the achievements button.
SignInOfferPopup {
    behaviourKind: "SignInOfferPopup"
    popupName: "GoogleSignIn"
    title: "Achievements"
    message: "Sign in with your games account to see your achievements."
}
