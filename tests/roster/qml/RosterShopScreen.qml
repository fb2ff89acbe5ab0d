import QtQuick
import Tolvane
import Tolvane.Engine

// The shop's stand-in: a popup with its name.
Item {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "CommonPopup"
        property string screenName: "ShopScreen"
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
            title: "Shop"
        }
    }
}
