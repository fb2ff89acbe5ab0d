ShellFixtureScreen {
    screenName: "ProfileEdit"
    goBackScreen: "LevelSelectionScreen"
    skipFades: true
}
