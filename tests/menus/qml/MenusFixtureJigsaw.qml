import QtQuick
import Tolvane
import Tolvane.Engine

// A stand-in for the jigsaw list, one of the tab bar's screens.
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "CommonPopup"
        property string screenName: "JigSawLevelSelectionScreen"
        property list<Item> screenCanvasGroup: [root]
    }

    Panel {
        anchors.centerIn: parent
        width: 800
        height: 700
        title: "Puzzles"
    }
}
