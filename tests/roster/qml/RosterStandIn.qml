import QtQuick
import Tolvane
import Tolvane.Engine

// A screen the warrior choice leads to, standing in for the real one: a panel with its name.
Group {
    id: root

    property string screenName

    anchors.fill: parent

    Behaviour {
        kind: "CommonPopup"
        property string screenName: root.screenName
        property list<Item> screenCanvasGroup: [root]
    }

    Panel {
        anchors.centerIn: parent
        width: 800
        height: 700
        title: root.screenName
    }
}
