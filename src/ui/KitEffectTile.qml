import QtQuick
import Tolvane

// A small card with a medallion, drawn through the effect shader, and the name of the effect under it.
Column {
    id: tile

    property string name
    property string icon: "art/ui/icons/star"
    readonly property alias effects: fx

    spacing: 6
    width: 190

    Effects {
        id: fx

        width: 150
        height: 190
        anchors.horizontalCenter: parent.horizontalCenter

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Theme.ink
            Rectangle {
                anchors.fill: parent
                anchors.margins: 5
                radius: 14
                color: Theme.gold
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 12
                radius: 10
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: Theme.peacockLight
                    }
                    GradientStop {
                        position: 1
                        color: Theme.peacockDark
                    }
                }
            }
            Picture {
                anchors.centerIn: parent
                width: 110
                height: 110
                source: tile.icon
            }
        }
    }

    Label {
        width: parent.width
        text: tile.name
        size: "small"
        color: Theme.parchment
        wrapMode: Text.NoWrap
        fit: true
    }
}
