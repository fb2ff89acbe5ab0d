import "../../shell/qml"

ShellFixtureScreen {
    screenName: "DailyMissions"
}
