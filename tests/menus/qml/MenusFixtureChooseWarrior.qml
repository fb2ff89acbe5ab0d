import QtQuick
import Tolvane
import Tolvane.Engine

// A stand-in for the warrior choice, where the road leads.
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "CommonPopup"
        property string screenName: "ChooseWarrior"
        property string goBackScreen: "LevelRoadScreen"
        property list<Item> screenCanvasGroup: [root]
    }

    Panel {
        anchors.centerIn: parent
        width: 800
        height: 700
        title: "Warriors"
    }
}
