ShellFixturePopup {
    screenName: "AdLoadingPopup"
}
