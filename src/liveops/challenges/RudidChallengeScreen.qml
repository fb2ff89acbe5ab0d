// The Rudid challenge's run.
ChallengeScreen {
    screenName: "RudidChallenge"
    challengeKind: "Rudid"
    title: "Rudid's Climb"
}
