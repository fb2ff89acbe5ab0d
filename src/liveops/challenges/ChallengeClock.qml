import QtQuick
import Tolvane

// The clock of a running challenge: a brass dial with twelve marks and a needle that the screen turns a
// quarter at each tick.
Item {
    id: clock

    property alias needle: needle

    width: 110
    height: 110

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.ink
        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            radius: width / 2
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Theme.goldLight
                }
                GradientStop {
                    position: 1
                    color: Theme.goldDark
                }
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 10
                radius: width / 2
                color: Theme.parchment
                border.color: Theme.goldDark
                border.width: 3
            }
        }
    }
    Repeater {
        model: 12

        Item {
            id: mark

            required property int index

            anchors.fill: parent
            rotation: mark.index * 30

            // Square-cornered: at this size a rounding would not show, and Qt's software renderer reads
            // past its picture of a turned rectangle with corners a pixel round.
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                width: mark.index % 3 === 0 ? 7 : 4
                height: mark.index % 3 === 0 ? 14 : 9
                color: Theme.ink
            }
        }
    }
    // Turned about the dial's centre; the hand points up at rest.
    Item {
        id: needle

        objectName: "challengeNeedle"
        anchors.fill: parent

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.verticalCenter
            anchors.bottomMargin: -8
            width: 8
            height: 42
            radius: 4
            color: Theme.maroon
            antialiasing: true
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 16
        height: 16
        radius: 8
        color: Theme.ink
        border.color: Theme.gold
        border.width: 3
    }
}
