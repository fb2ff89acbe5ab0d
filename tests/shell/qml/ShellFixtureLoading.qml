ShellFixtureScreen {
    screenName: "Loading"
    goBackScreen: "LevelSelectionScreen"
}
