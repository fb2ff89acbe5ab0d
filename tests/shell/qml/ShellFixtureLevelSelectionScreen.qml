ShellFixtureScreen {
    screenName: "LevelSelectionScreen"
    goBackScreen: "LevelSelectionScreen"
}
