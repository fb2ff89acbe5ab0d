ShellFixturePopup {
    screenName: "RateUS"
}
