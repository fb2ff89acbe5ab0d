import QtQuick
import Tolvane
import Tolvane.Engine

// Nothing but black while the match is brought back.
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
}
