ShellFixtureScreen {
    screenName: "Black"
    goBackScreen: "LevelSelectionScreen"
    skipFades: true
}
