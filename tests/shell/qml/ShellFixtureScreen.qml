import QtQuick
import Tolvane
import Tolvane.Engine

// A screen for the hub's tests: a parchment panel with its name and a button that goes back.
Group {
    id: root

    property string screenName
    property string goBackScreen: "None"
    property bool skipFades: false

    anchors.fill: parent

    Behaviour {
        kind: "CommonPopup"
        property string screenName: root.screenName
        property string goBackScreen: root.goBackScreen
        property list<Item> screenCanvasGroup: [root]
        property bool skipDefaultTransition: root.skipFades
    }

    Panel {
        anchors.centerIn: parent
        width: 800
        height: 700
        title: root.screenName
        KitButton {
            objectName: root.screenName + "Back"
            anchors.centerIn: parent
            label: "Back"
        }
    }
}
