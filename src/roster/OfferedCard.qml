import QtQuick
import Tolvane

// One card the picker offers for a custom slot: the emblem and the kind's short name on a lacquered card.
KitButton {
    id: offered

    property string emblem
    property string title

    width: 240
    height: 330
    style: "icon"

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 30
        width: 180
        height: 180
        source: offered.emblem
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 226
        width: 220
        text: offered.title
        font: "display"
        size: 38
        fit: true
        color: Theme.goldLight
        outline: true
    }
}
