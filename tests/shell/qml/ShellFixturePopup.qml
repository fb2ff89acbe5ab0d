import QtQuick
import Tolvane
import Tolvane.Engine

// A popup for the hub's tests: a card that slides in, with a close button.
Item {
    id: root

    property string screenName

    anchors.fill: parent

    Behaviour {
        kind: "CommonPopup"
        property string screenName: root.screenName
        property Item popupRoot: card
    }

    Group {
        id: card

        width: parent.width
        height: parent.height
        Panel {
            anchors.centerIn: parent
            width: 800
            height: 600
            title: root.screenName
            KitButton {
                objectName: root.screenName + "Close"
                anchors.centerIn: parent
                label: "Close"
            }
        }
    }
}
