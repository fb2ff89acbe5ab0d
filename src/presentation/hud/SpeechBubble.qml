import QtQuick
import QtQuick.Shapes
import Tolvane

// A seat's speech bubble: a parchment scroll in a gold rim with a tail that points at the seat's portrait.
// A given line takes the compact layout; a capture reaction (`capture`) the larger one, with a bolder line.
// The tail sits `tailX` from the bubble's left edge, below the bubble or, with `tailUp`, above it.
Group {
    id: bubble

    property bool capture: false
    property bool tailUp: false
    property real tailX: 90
    property size lineSize: Qt.size(520, 110)
    property size captureSize: Qt.size(600, 150)
    property alias text: line.text
    property alias label: line

    readonly property real tailLength: 46
    width: capture ? captureSize.width : lineSize.width
    height: capture ? captureSize.height : lineSize.height

    // The tail first, so that the rim covers its root.
    Shape {
        x: bubble.tailX - 38
        y: bubble.tailUp ? -bubble.tailLength : bubble.height - 8
        width: 76
        height: bubble.tailLength + 8
        ShapePath {
            fillColor: Theme.parchment
            strokeColor: Theme.goldDark
            strokeWidth: 6
            joinStyle: ShapePath.RoundJoin
            startX: 6
            startY: bubble.tailUp ? bubble.tailLength + 8 : 0
            PathQuad {
                x: 28
                y: bubble.tailUp ? 0 : bubble.tailLength + 8
                controlX: 26
                controlY: bubble.tailUp ? 24 : bubble.tailLength - 14
            }
            PathQuad {
                x: 70
                y: bubble.tailUp ? bubble.tailLength + 8 : 0
                controlX: 42
                controlY: bubble.tailUp ? 26 : bubble.tailLength - 16
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2.6
        color: Theme.ink
        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: parent.radius - 4
            border.color: Theme.gold
            border.width: 4
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.parchment }
                GradientStop { position: 1; color: Theme.parchmentDark }
            }
            // A fine inner line, as on the game's scrolls.
            Rectangle {
                anchors.fill: parent
                anchors.margins: 10
                radius: parent.radius - 10
                color: "transparent"
                border.color: Theme.goldDark
                border.width: 2
                opacity: 0.6
            }
        }
    }
    // The tail's root, painted over the rim so that bubble and tail read as one shape.
    Rectangle {
        x: bubble.tailX - 21
        y: bubble.tailUp ? 2 : bubble.height - 14
        width: 42
        height: 12
        color: bubble.tailUp ? Theme.parchment : Theme.parchmentDark
    }
    Label {
        id: line

        objectName: "bubbleLine"
        anchors.fill: parent
        anchors.leftMargin: 30
        anchors.rightMargin: 30
        anchors.topMargin: 14
        anchors.bottomMargin: 14
        text: ""
        size: bubble.capture ? 44 : 36
        font: bubble.capture ? "display" : "body"
        fit: true
        color: Theme.ink
    }
}
