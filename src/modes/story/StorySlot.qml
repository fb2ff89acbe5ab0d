import QtQuick
import Tolvane
import Tolvane.Engine

// One place for a line of the story: a groove in the page; the spare one is labelled.
Item {
    id: slot

    property bool isExtra: false

    width: 880
    height: 150

    Behaviour {
        kind: "PuzzleSlot"
        property bool isExtra: slot.isExtra
    }
    Group {
        id: canvasGroup

        anchors.fill: parent
        Picture {
            id: image

            anchors.fill: parent
            source: "art/story/slot_free"
            fillMethod: "horizontal"
            preserveAspect: false
        }
        Label {
            id: textMesh

            anchors.centerIn: parent
            text: "Spare place"
            size: "small"
            color: Theme.inkSoft
            visible: slot.isExtra
        }
    }
}
