import QtQuick
import Tolvane

// The "!" at the top right of a home button while something waits there to be taken.
Rectangle {
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.margins: -4
    width: 48
    height: 48
    radius: 24
    color: Theme.maroonLight
    border.color: Theme.white
    border.width: 4
    Label {
        anchors.centerIn: parent
        text: "!"
        font: "display"
        size: "small"
        color: Theme.white
    }
}
