ShellFixturePopup {
    screenName: "SettingPopup"
}
