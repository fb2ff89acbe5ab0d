import QtQuick
import "../../shell/qml"

ShellFixtureScreen {
    screenName: "GameScreen"

    // The HUD's re-roll button, where bought re-rolls land.
    Item {
        objectName: "reRollButton"
        x: 100
        y: 1900
        width: 120
        height: 120
    }
}
