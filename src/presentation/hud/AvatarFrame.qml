import QtQuick
import Tolvane

// A seat's portrait in a round gold frame, ringed in the seat's colour.
Item {
    id: frame

    property color seatColour: Theme.maroon
    property alias source: portrait.source
    property alias portrait: portrait
    property alias flag: flag

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.ink
        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.goldLight }
                GradientStop { position: 1; color: Theme.goldDark }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 16
            radius: width / 2
            color: frame.seatColour
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 24
            radius: width / 2
            color: Theme.parchment
            clip: true
            Picture {
                id: portrait

                anchors.fill: parent
            }
        }
    }
    // The country's flag on a small medallion at the frame's lower right; hidden while it has none.
    Rectangle {
        visible: flag.text !== ""
        x: frame.width * 0.68
        y: frame.height * 0.68
        width: frame.width * 0.36
        height: width
        radius: width / 2
        color: Theme.ink
        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: width / 2
            color: Theme.parchment
            border.color: Theme.gold
            border.width: 3
        }
        Label {
            id: flag

            anchors.centerIn: parent
            width: parent.width * 0.7
            height: width
            plain: true
            text: ""
            size: 40
            fit: true
        }
    }
}
