import QtQuick
import Tolvane

// One card of an offered row (a wild card or a power-up cell's gift): the card's emblem and name on a
// lacquered face; a tap takes it.
Item {
    id: card

    property bool interactable: true
    property alias icon: emblem
    property alias title: name
    signal clicked

    width: 240
    height: 330
    transformOrigin: Item.Center

    Rectangle {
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
            anchors.margins: 16
            radius: 15
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.indigoLight }
                GradientStop { position: 1; color: Theme.indigo }
            }
        }
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        width: 190
        height: 190
        source: "art/ui/mandala"
        color: Theme.goldLight
        opacity: 0.4
    }
    Picture {
        id: emblem

        anchors.horizontalCenter: parent.horizontalCenter
        y: 50
        width: 150
        height: 150
        source: ""
    }
    Label {
        id: name

        anchors.horizontalCenter: parent.horizontalCenter
        y: 236
        width: parent.width - 30
        height: 64
        text: ""
        font: "display"
        size: 40
        fit: true
        color: Theme.goldLight
        outline: true
    }
    TouchArea {
        control: card
        onClicked: if (live) card.clicked()
    }
}
