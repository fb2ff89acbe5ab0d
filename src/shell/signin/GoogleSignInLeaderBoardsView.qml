// The sign-in offer of the games service's leaderboard button.
SignInOfferPopup {
    behaviourKind: "SignInOfferPopup"
    popupName: "GoogleSignInLeaderBoards"
    title: "Leaderboard"
    message: "Sign in with your games account to see how you rank."
}
