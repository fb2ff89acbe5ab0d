import QtQuick
import Tolvane

// The input of every kit control: at least the minimum touch size, even when the control is drawn smaller,
// and live only while the control and every group above it are interactable.
MouseArea {
    id: touch

    // The control this area serves: any kit control, which has an `interactable` flag.
    required property var control
    readonly property bool live: control.interactable && Theme.groupsAllow(control)
    readonly property real grow: Math.max(0, (Theme.touchMinimum - Math.min(control.width, control.height)) / 2)

    anchors.fill: parent
    anchors.margins: -grow
    hoverEnabled: false
    preventStealing: false
}
