// The offer of the Streak challenge.
ChallengeStartPopup {
    challengeKind: "Streak"
    title: "Winning Streak"
    art: "art/liveops/lightning"
    motto: "Win battles in a row to climb to the chest!"
    rules: "Win <color=#F29E1F>{BattleNum} battles in a row</color> within {TimeNum} hours for {CoinNum} coins and boosters. A loss or a retreat ends the streak."
}
