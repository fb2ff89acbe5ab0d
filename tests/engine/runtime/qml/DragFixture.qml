import QtQuick
import Tolvane.Engine

// A card in a tray that is lifted to the top layer when dragged, a drop zone, and a second card under a
// blocker.
Item {
    anchors.fill: parent

    Rectangle {
        id: tray
        x: 100
        y: 1500
        width: 800
        height: 400
        color: "#6E1423"
        Rectangle {
            id: card
            x: 50
            y: 50
            width: 200
            height: 300
            color: "#F7EBCF"
            Behaviour {
                kind: "LiftedCard"
            }
        }
    }
    Rectangle {
        id: zone
        x: 600
        y: 200
        width: 300
        height: 300
        color: "#0E8C8C"
        Behaviour {
            kind: "RecordingDropZone"
        }
    }
    Rectangle {
        id: coveredCard
        x: 100
        y: 900
        width: 200
        height: 200
        Behaviour {
            kind: "LiftedCard"
        }
    }
    MouseArea {
        x: 50
        y: 850
        width: 300
        height: 300
    }
    // Offset and scaled, so that keeping a lifted card's place on the canvas takes real work.
    Item {
        id: topLayer
        x: 40
        y: 60
        width: 1000
        height: 2200
        scale: 0.8
    }
}
