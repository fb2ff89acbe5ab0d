ShellFixtureScreen {
    screenName: "DailyMissions"
}
