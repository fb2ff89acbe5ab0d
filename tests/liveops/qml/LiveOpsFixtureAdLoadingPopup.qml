import "../../shell/qml"

ShellFixturePopup {
    screenName: "AdLoadingPopup"
}
