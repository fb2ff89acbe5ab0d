// The Streak run is lost.
ChallengeFailPopup {
    popupName: "StreakChallengeFailPopup"
}
