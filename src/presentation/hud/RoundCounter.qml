import QtQuick
import Tolvane
import Tolvane.Engine

// The round counter: a lacquer plaque in a gold frame with the round's name over a bar that fills round by
// round, and a band of light that sweeps the filled part as each round begins.
Item {
    id: counter

    objectName: "roundCounter"
    width: 500
    height: 138

    Behaviour {
        kind: "RoundCounterView"
        property Item slider: bar
    }

    // The plaque: ink edge, gold frame, maroon lacquer.
    Rectangle {
        anchors.fill: parent
        radius: 40
        color: Theme.ink
        Rectangle {
            anchors.fill: parent
            anchors.margins: 5
            radius: 36
            color: Theme.gold
            Rectangle {
                anchors.fill: parent
                anchors.margins: 5
                radius: 31
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.maroonLight }
                    GradientStop { position: 1; color: Theme.maroon }
                }
            }
        }
    }
    // Lotus buds at the plaque's two ends.
    Rectangle {
        id: leftBud

        x: 26
        y: 26
        width: 18
        height: 18
        radius: 9
        rotation: 45
        color: Theme.gold
        border.color: Theme.goldDark
        border.width: 3
    }
    Rectangle {
        x: counter.width - 26 - width
        y: leftBud.y
        width: leftBud.width
        height: leftBud.height
        radius: leftBud.radius
        rotation: 45
        color: leftBud.color
        border.color: leftBud.border.color
        border.width: leftBud.border.width
    }

    Label {
        id: textCount

        objectName: "roundLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        width: parent.width - 110
        height: 60
        text: ""
        font: "display"
        size: 44
        fit: true
        color: Theme.goldLight
        outline: true
    }

    // The round bar: from 0 to the match's rounds, its value the round being played.
    Item {
        id: bar

        objectName: "roundBar"
        property real value: 0
        property real from: 0
        property real to: 10
        property bool interactable: false
        signal moved(double value)

        readonly property real share: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0

        x: 40
        y: 84
        width: parent.width - 80
        height: 30

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.indigo
            border.color: Theme.goldDark
            border.width: 3
        }
        Item {
            id: fill

            x: 4
            y: 4
            width: (bar.width - 8) * bar.share
            height: bar.height - 8
            clip: true
            Rectangle {
                width: bar.width - 8
                height: parent.height
                radius: height / 2
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Theme.saffronDark }
                    GradientStop { position: 0.6; color: Theme.saffron }
                    GradientStop { position: 1; color: Theme.saffronLight }
                }
            }
            Item {
                id: shineMat

                property real shineLocation: 0

                anchors.fill: parent
                ShineSweep {
                    location: shineMat.shineLocation
                }
            }
        }
    }
}
