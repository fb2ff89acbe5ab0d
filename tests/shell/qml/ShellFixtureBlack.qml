ShellFixtureScreen {
    screenName: "Black"
    goBackScreen: "LevelSelectionScreen"
}
