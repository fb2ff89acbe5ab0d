import QtQuick
import Tolvane
import Tolvane.Engine

// A dark veil over the game-over screen for the second in which the battle's reward is settled.
Item {
    id: popup

    anchors.fill: parent

    Behaviour {
        kind: "BlackPopup"
        property string screenName: "BlackPopup"
        property Item popupRoot: veil
    }

    Group {
        id: veil

        width: parent.width
        height: parent.height

        Rectangle {
            anchors.fill: parent
            color: "#e61b1440"
            MouseArea {
                anchors.fill: parent
            }
        }
        Picture {
            id: coin

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: spoils.top
            anchors.bottomMargin: 40
            width: 220
            height: 220
            source: "art/ui/icons/coin"
        }
        Label {
            id: spoils

            anchors.centerIn: parent
            text: "Counting your spoils…"
            font: "display"
            size: "heading"
            color: Theme.gold
            outline: true
        }
    }
}
