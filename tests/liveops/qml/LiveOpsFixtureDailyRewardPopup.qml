import "../../shell/qml"

ShellFixturePopup {
    screenName: "DailyRewardPopup"
}
