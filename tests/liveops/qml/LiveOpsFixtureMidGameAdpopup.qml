ShellFixtureScreen {
    screenName: "MidGameAdpopup"
}
