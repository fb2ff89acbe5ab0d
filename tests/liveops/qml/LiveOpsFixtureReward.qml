import "../../shell/qml"

ShellFixtureScreen {
    screenName: "Reward"
}
