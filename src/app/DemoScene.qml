import QtQuick
import Tolvane
import Tolvane.Engine

// The page the program opens until the real screens exist: the lit board on its plinth, with a panel of
// kit controls that throws the die and switches night and sound.
Item {
    id: page

    Behaviour {
        kind: "DemoPage"
        property var piece: plinth.die
        property real idleSpeed: 14
        property real spinBoost: 900
    }

    // The grove's floor runs on under the panel, where the 3D view stops.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0.5
                color: plinth.night ? "#1E2A2A" : "#4F8A3C"
            }
            GradientStop {
                position: 1
                color: plinth.night ? "#101818" : "#2F5A2A"
            }
        }
    }

    BoardPlinthScene {
        id: plinth

        anchors.top: parent.top
        anchors.bottom: panel.top
        anchors.bottomMargin: -200
        width: parent.width
        night: nightToggle.isOn
    }

    // Where the 3D view stops, its ground melts into the floor below.
    Rectangle {
        anchors.bottom: plinth.bottom
        width: parent.width
        height: 260
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "transparent"
            }
            GradientStop {
                position: 1
                color: plinth.night ? "#1E2A2A" : "#4F8A3C"
            }
        }
    }

    Label {
        anchors.top: parent.top
        anchors.topMargin: 110
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Tolvane"
        font: "display"
        size: 150
        color: Theme.gold
        outline: true
    }

    Panel {
        id: panel

        style: "parchment"
        title: "Practice board"
        width: Math.min(parent.width - 2 * Theme.margin, 960)
        height: 860
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin

        Column {
            anchors.fill: parent
            spacing: Theme.gap

            Label {
                id: status

                width: parent.width
                height: 110
                text: "Throw the die"
                size: "heading"
                font: "display"
            }
            KitRow {
                width: parent.width
                icon: "art/ui/icons/star"
                text: "Night"
                Toggle {
                    id: nightToggle
                }
            }
            KitRow {
                width: parent.width
                icon: "art/ui/icons/sound"
                text: "Sound"
                Toggle {
                    id: soundToggle

                    isOn: true
                }
            }
            Item {
                width: parent.width
                height: Theme.gapSmall
            }
            KitButton {
                id: rollButton

                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                label: "Roll"
                icon: "art/ui/icons/play"
            }
        }
    }
}
