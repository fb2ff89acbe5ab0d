// The sign-in offer of the leaderboard.
SignInOfferPopup {
    behaviourKind: "LeaderboardLoginPopup"
    popupName: "LeaderboardLoginPopup"
    title: "Leaderboard"
    message: "Sign in with your games account to see how you rank."
}
