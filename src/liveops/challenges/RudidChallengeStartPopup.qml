// The offer of the Rudid challenge.
ChallengeStartPopup {
    challengeKind: "Rudid"
    title: "Rudid's Climb"
    art: "art/liveops/achievement_warrior"
    motto: "Climb to the chest before the time runs out!"
    rules: "Win <color=#F29E1F>{BattleNum} battles</color> in {TimeNum} hours and win {CoinNum} coins. Every win counts, and a loss costs you nothing but time."
}
