import QtQuick
import Tolvane
import Tolvane.Engine

// A custom slot of a warrior's deck, opened by a level: a dashed frame with a pulsing plus until a card is
// picked for it, then the picked card with a button to change it. The stars give the strength it takes.
Item {
    id: slot

    property int strength: 1

    width: 240
    height: 330

    Behaviour {
        kind: "CustomCard"
        property real plusButtonAnimValue: 1.15
        property real plusButtonAnimDuration: 0.6
    }

    Item {
        id: pickedHolder

        anchors.fill: parent
    }
    Rectangle {
        id: emptyFrame

        anchors.fill: parent
        radius: 26
        color: Qt.rgba(0.1, 0.05, 0.2, 0.6)
        border.color: Theme.gold
        border.width: 6
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            spacing: -6
            Repeater {
                model: slot.strength
                delegate: Picture {
                    width: 44
                    height: 44
                    source: "art/ui/icons/star"
                    color: Theme.gold
                }
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            text: "Pick a card"
            size: "small"
            color: Theme.parchment
        }
    }
    Effects {
        id: plusButtonShineMat

        anchors.centerIn: parent
        width: plusButton.width
        height: plusButton.height
        shineColor: plusButton.visible ? Theme.goldLight : "transparent"
        KitButton {
            id: plusButton

            width: 130
            height: 130
            label: "+"
            labelSize: "heading"
        }
    }
    KitButton {
        id: changeButton

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: -60
        width: 200
        height: 120
        style: "secondary"
        label: "Change"
        labelSize: "small"
        visible: false
    }
}
