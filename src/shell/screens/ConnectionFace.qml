import QtQuick
import Tolvane

// One face of the connection-loss popup: what went wrong, in a line or two, above its buttons.
Group {
    id: face

    property string message
    default property alias buttons: row.data

    anchors.fill: parent
    visible: false

    Label {
        id: text

        anchors.horizontalCenter: parent.horizontalCenter
        y: 430
        width: parent.width - 80
        text: face.message
        color: Theme.ink
        size: "body"
    }
    Row {
        id: row

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 30
        spacing: Theme.gap
    }
}
