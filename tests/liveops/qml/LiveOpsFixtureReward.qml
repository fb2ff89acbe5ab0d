ShellFixtureScreen {
    screenName: "Reward"
}
