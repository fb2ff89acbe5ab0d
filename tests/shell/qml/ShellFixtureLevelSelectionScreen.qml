import QtQuick
import Tolvane

ShellFixtureScreen {
    screenName: "LevelSelectionScreen"
    goBackScreen: "LevelSelectionScreen"

    Label {
        id: timeText

        anchors.top: parent.top
    }
}
