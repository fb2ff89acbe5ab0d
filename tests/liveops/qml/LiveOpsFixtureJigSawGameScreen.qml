import "../../shell/qml"

ShellFixtureScreen {
    screenName: "JigSawGameScreen"
}
