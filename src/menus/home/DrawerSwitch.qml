import QtQuick
import Tolvane

// A round switch of the home drawer: its icon, struck through in maroon while the setting is off.
KitButton {
    id: switchButton

    property bool off: false

    style: "icon"
    width: 120
    height: 120

    Rectangle {
        visible: switchButton.off
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -6
        width: 14
        height: parent.width * 0.7
        radius: 7
        rotation: -45
        color: Theme.maroon
        border.color: Theme.goldLight
        border.width: 3
    }
}
