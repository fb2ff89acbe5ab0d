// The arena map's periodic sign-in offer.
SignInOfferPopup {
    behaviourKind: "SignInPopUp"
    popupName: "AutoLoginPopup"
    title: "Keep Your Progress"
    message: "Sign in with your games account so that your warriors and coins are safe on every device."
}
