ShellFixtureScreen {
    screenName: "ProfileEdit"
    goBackScreen: "LevelSelectionScreen"
}
