import QtQuick

// A screen of many parts, which a frame given little time to make them makes over many frames.
ShellFixtureScreen {
    screenName: "Profile"
    goBackScreen: "Home"

    Repeater {
        model: 120
        Item {}
    }
}
