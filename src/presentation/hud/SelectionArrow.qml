import QtQuick
import Tolvane

// The arrow over a warrior that a card can take as its target: a saffron pointer in a gold ring with the
// card's mark, bobbing above the warrior. A tap chooses the warrior.
Item {
    id: arrow

    width: 120
    height: 150

    property bool interactable: true
    // Turns the mark back upright on an arrow that points upwards.
    property real markRotation: 0
    // Matches the warrior's destination markers on the board: saffron, peacock or leaf.
    property int colourSlot: 0
    readonly property var faces: [[Theme.saffronLight, Theme.saffronDark, Theme.saffron],
        [Theme.peacockLight, Theme.peacockDark, Theme.peacock], [Theme.leafLight, Theme.leaf, Theme.leaf]]
    readonly property var face: faces[Math.max(0, Math.min(2, colourSlot))]
    signal clicked
    // A finger down on the arrow, and lifted again (or taken away by the system).
    signal pointerDown
    signal pointerUp

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 104
        height: 104
        radius: 52
        color: Theme.ink
        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: arrow.face[0] }
                GradientStop { position: 1; color: arrow.face[1] }
            }
            border.color: Theme.gold
            border.width: 5
        }
        Label {
            id: arrowText

            anchors.centerIn: parent
            rotation: arrow.markRotation
            text: "!"
            font: "display"
            size: 56
            color: Theme.white
            outline: true
        }
    }
    // The point below the ring, towards the warrior: an inked diamond whose upper half hides behind the ring.
    Rectangle {
        z: -1
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        width: 52
        height: 52
        rotation: 45
        color: Theme.ink
        Rectangle {
            anchors.fill: parent
            anchors.margins: 7
            color: arrow.face[2]
        }
    }
    TouchArea {
        control: arrow
        onPressed: if (live) arrow.pointerDown()
        onReleased: if (live) arrow.pointerUp()
        onCanceled: if (live) arrow.pointerUp()
        onClicked: if (live) arrow.clicked()
    }
}
