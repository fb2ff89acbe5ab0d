ShellFixtureScreen {
    screenName: "Home"
    goBackScreen: "LevelSelectionScreen"
}
