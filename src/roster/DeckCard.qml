import QtQuick
import Tolvane
import Tolvane.Engine

// One power card of a warrior's deck: the warrior's card base with the kind's emblem, its name, its strength
// as stars and whether the deck holds it once or twice.
Item {
    id: card

    property int strength: 1
    property color tone: Theme.maroon

    width: 240
    height: 330

    Behaviour {
        kind: "PowerCardCharacter"
    }

    Item {
        id: powerCardEnable

        anchors.fill: parent
        Rectangle {
            id: cardBackground

            anchors.fill: parent
            radius: 26
            color: Qt.darker(card.tone, 1.4)
            border.color: Theme.gold
            border.width: 8
        }
        Picture {
            id: cardMandalaRect

            anchors.centerIn: parent
            width: 200
            height: 200
            source: "art/ui/mandala"
            color: Theme.gold
            opacity: 0.32
        }
        Picture {
            id: cardIconImage

            anchors.horizontalCenter: parent.horizontalCenter
            y: 46
            width: 150
            height: 150
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            spacing: -6
            Repeater {
                model: card.strength
                delegate: Picture {
                    width: 40
                    height: 40
                    source: "art/ui/icons/star"
                    color: Theme.gold
                }
            }
        }
        Label {
            id: cardTitle

            anchors.horizontalCenter: parent.horizontalCenter
            y: 206
            width: 214
            font: "display"
            size: 34
            fit: true
            color: Theme.goldLight
            outline: true
        }
        Label {
            id: countText

            anchors.horizontalCenter: parent.horizontalCenter
            y: 256
            size: 34
            font: "display"
            color: Theme.parchment
            outline: true
        }
    }
    KitButton {
        id: _selectButton

        anchors.fill: parent
        style: "icon"
        opacity: 0.001
    }
}
