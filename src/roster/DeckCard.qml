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
        // The card base, as a match deals it: the warrior's lacquer inside a bevelled gold frame and an ink
        // line, with a dark plate under the name.
        Rectangle {
            id: cardBackground

            anchors.fill: parent
            radius: 26
            color: Theme.ink
            Rectangle {
                anchors.fill: parent
                anchors.margins: 6
                radius: 21
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.gold }
                    GradientStop { position: 0.5; color: Theme.saffron }
                    GradientStop { position: 1; color: Theme.goldDark }
                }
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 15
                radius: 15
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(card.tone, 1.3) }
                    GradientStop { position: 1; color: Qt.darker(card.tone, 1.6) }
                }
            }
            Rectangle {
                x: 15
                y: 196
                width: parent.width - 30
                height: 119
                radius: 15
                color: Qt.rgba(0.06, 0.03, 0.12, 0.45)
            }
            Rectangle {
                x: 30
                y: 196
                width: parent.width - 60
                height: 4
                radius: 2
                color: Theme.goldDark
            }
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
