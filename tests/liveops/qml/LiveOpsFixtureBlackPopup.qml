import "../../shell/qml"

ShellFixturePopup {
    screenName: "BlackPopup"
}
