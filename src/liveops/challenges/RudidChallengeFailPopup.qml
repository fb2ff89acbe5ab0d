// The Rudid run is lost.
ChallengeFailPopup {
    popupName: "RudidChallengeFailPopup"
}
