ShellFixturePopup {
    screenName: "BlackPopup"
}
