import "../../shell/qml"

ShellFixtureScreen {
    screenName: "MidGameAdpopup"
}
