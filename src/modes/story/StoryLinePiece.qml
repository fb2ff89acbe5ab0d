import QtQuick
import Tolvane
import Tolvane.Engine

// A line of the story on a palm-leaf strip, dragged up and down between the slots.
Item {
    id: piece

    width: 880
    height: 150

    Behaviour {
        kind: "StoryPiece"
        property real minSnapDistance: 100
        property color initalColor: "white"
    }
    Behaviour {
        kind: "StoryPieceDragController"
        property real offset: 0
    }
    Picture {
        id: pieceImage

        anchors.fill: parent
        source: "art/story/line_piece"
        preserveAspect: false
    }
    Label {
        id: storyText

        anchors.fill: parent
        anchors.leftMargin: 78
        anchors.rightMargin: 96
        anchors.topMargin: 12
        anchors.bottomMargin: 18
        size: 36
        font: "display"
        color: Theme.ink
        fit: true
        opacity: pieceImage.opacity
    }
    Picture {
        id: hint

        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 8
        width: 72
        height: 72
        source: "art/story/mark_cross"
    }
}
