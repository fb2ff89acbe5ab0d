ShellFixtureScreen {
    screenName: "GameOver"
    goBackScreen: "LevelSelectionScreen"
}
