ShellFixtureScreen {
    screenName: "JigSawGameScreen"
}
