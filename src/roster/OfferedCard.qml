import QtQuick
import Tolvane
import Tolvane.Engine

// One card the picker offers for a custom slot: the emblem and the kind's short name.
KitButton {
    id: offered

    property string emblem

    width: 240
    height: 300
    style: "icon"

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: 170
        height: 170
        source: offered.emblem
    }
}
