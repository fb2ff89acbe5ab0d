import QtQuick
import Tolvane

// A place in the piece strip: a carved socket that holds one piece.
Item {
    width: 265
    height: 300

    Rectangle {
        anchors.centerIn: parent
        width: 230
        height: 230
        radius: 28
        color: "#3A1E10"
        opacity: 0.45
        border.color: Theme.gold
        border.width: 4
    }
}
