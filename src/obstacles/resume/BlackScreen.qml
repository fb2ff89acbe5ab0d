import QtQuick
import Tolvane
import Tolvane.Engine

// Black while the match is brought back, with the loading view over it: the knob pulsing, a bar that
// fills through the wait and the level's load, and a line saying what is happening.
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "BlackScreen"
        property string screenName: "Black"
        property list<Item> screenCanvasGroup: [root]
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 260
        spacing: Theme.gap
        width: 760

        Picture {
            id: loadingImage

            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 140
            source: "art/ui/knob"
        }
        Slider {
            id: loadingBar

            width: parent.width
            interactable: false
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Loading the battlefield…"
            size: "small"
            color: Theme.parchment
        }
    }
}
