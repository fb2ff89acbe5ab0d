// The Streak challenge's run.
ChallengeScreen {
    screenName: "StreakChallenge"
    challengeKind: "Streak"
    title: "Winning Streak"
    streak: true
}
