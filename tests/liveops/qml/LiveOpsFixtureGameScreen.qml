ShellFixtureScreen {
    screenName: "GameScreen"
}
