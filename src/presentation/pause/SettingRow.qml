import QtQuick
import Tolvane

// One row of the pause menu: an icon, the setting's name, and its switch with the state written beside it.
Item {
    id: row

    property string title
    property string icon
    property alias toggle: toggle
    property alias stateLabel: stateLabel

    width: 760
    height: 140

    Picture {
        id: glyph

        width: 96
        height: 96
        anchors.verticalCenter: parent.verticalCenter
        source: row.icon
        color: Theme.maroon
    }
    Label {
        x: 120
        width: 330
        height: parent.height
        text: row.title
        size: "heading"
        font: "display"
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.NoWrap
        fit: true
    }
    Label {
        id: stateLabel

        objectName: row.objectName + "Text"

        x: 450
        width: 110
        height: parent.height
        size: "body"
        color: Theme.inkSoft
    }
    Toggle {
        id: toggle

        objectName: row.objectName + "Toggle"

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
