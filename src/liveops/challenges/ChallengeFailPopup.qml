import QtQuick
import Tolvane
import Tolvane.Engine

// A timed challenge's run is lost: the bolt, a line of comfort and the way back to the map.
Item {
    id: popup

    property string popupName

    anchors.fill: parent

    Behaviour {
        kind: "ChallengeFailPopup"
        property string screenName: popup.popupName
        property list<Item> backControls: [backButton]
        property Item popupRoot: card
    }

    Group {
        id: card

        width: parent.width
        height: parent.height

        Panel {
            anchors.centerIn: parent
            width: 880
            height: 980
            style: "parchment"
            title: "Challenge Lost"

            // Rays turning slowly behind the bolt.
            Picture {
                id: vuvuvavShine

                anchors.centerIn: bolt
                width: 520
                height: 520
                source: "art/shell/shine_rays"
                opacity: 0.55
            }
            Picture {
                id: bolt

                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 180
                height: 360
                source: "art/liveops/lightning"
            }
            Label {
                anchors.top: bolt.bottom
                anchors.topMargin: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 40
                text: "The gods were not with you this time. Start a new challenge from the map."
                size: "body"
            }
            KitButton {
                id: backButton

                objectName: "challengeFailBack"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                width: 460
                height: Theme.buttonHeight
                label: "To the map"
            }
        }
    }
}
