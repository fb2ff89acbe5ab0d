ShellFixtureScreen {
    screenName: "Login"
    goBackScreen: "LevelSelectionScreen"
}
