import "../../shell/qml"

ShellFixtureScreen {
    screenName: "GameScreen"
}
