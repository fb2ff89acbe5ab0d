import QtQuick
import Tolvane

// A seat's portrait in a round gold frame, ringed in the seat's colour.
Item {
    id: frame

    property color seatColour: Theme.maroon
    property alias source: portrait.source
    property alias portrait: portrait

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
}
