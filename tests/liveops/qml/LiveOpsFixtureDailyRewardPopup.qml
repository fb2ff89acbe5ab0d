ShellFixturePopup {
    screenName: "DailyRewardPopup"
}
