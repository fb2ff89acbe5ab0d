// The profile's sign-out offer: the same popup with its sign-out button.
ProfileLoginPopup {
    popupName: "ProfileLogoutScreen"
    offersLogout: true
    message: "Sign out of your games account? Your progress stays safe in the cloud."
}
