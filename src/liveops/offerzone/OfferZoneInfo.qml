import QtQuick
import Tolvane
import Tolvane.Engine

// How the offer zone works, in three steps, each with its picture.
Item {
    id: popup

    anchors.fill: parent

    Behaviour {
        kind: "OfferZoneInfo"
        property string screenName: "OfferZoneInfo"
        property list<Item> backControls: [backButton]
        property Item popupRoot: card
    }

    // The offer zone stays behind, dimmed, so that the steps read as a card laid over it.
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.06, 0.03, 0.12, 0.72)
    }

    Group {
        id: card

        width: parent.width
        height: parent.height

        Panel {
            id: panel

            anchors.centerIn: parent
            width: 860
            height: 800
            style: "parchment"
            title: "How it works"

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 20
                spacing: Theme.gap

                Repeater {
                    model: [
                        { icon: "art/liveops/xp", text: "Win battles and earn experience." },
                        { icon: "art/ui/icons/coin", text: "Each point of experience becomes a coin of the offer zone." },
                        { icon: "art/liveops/chest_open", text: "Enter the zone and spend the coins on its offers." }]

                    Row {
                        id: step

                        required property var modelData
                        spacing: Theme.gap

                        Picture {
                            width: 150
                            height: 150
                            source: step.modelData.icon
                            preserveAspect: true
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 500
                            text: step.modelData.text
                            size: "body"
                            horizontalAlignment: Text.AlignLeft
                        }
                    }
                }
            }
        }
        KitButton {
            id: backButton

            objectName: "offerZoneInfoClose"
            x: panel.x + panel.width - width / 2 - 20
            y: panel.y - height / 2 + 20
            style: "icon"
            icon: "art/ui/icons/close"
        }
    }
}
