import QtQuick
import Tolvane
import Tolvane.Engine

// The wait for a rewarded advertisement: the lantern of the storyteller under turning rays while the
// advertisement is fetched; when none comes, a notice that the reward is granted anyway, with a way out.
Item {
    id: popup

    anchors.fill: parent

    Behaviour {
        kind: "AdLoadingPopup"
        property string screenName: "AdLoadingPopup"
        property list<Item> backControls: [backButton]
        property Item popupRoot: card
    }

    Group {
        id: card

        width: parent.width
        height: parent.height

        Panel {
            id: panel

            anchors.centerIn: parent
            width: 900
            height: 1000
            style: "parchment"
            title: failedParent.visible ? "No Advertisement" : "Fetching Reward"

            Item {
                id: emblem

                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                width: 380
                height: 380

                Picture {
                    id: vuvuvavShine

                    anchors.centerIn: parent
                    width: 480
                    height: 480
                    source: "art/shell/shine_rays"
                }
                Picture {
                    anchors.centerIn: parent
                    width: 200
                    height: 220
                    source: "art/shell/maker_lantern"
                }
            }

            Group {
                id: loadingParent

                anchors.fill: parent

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 430
                    width: parent.width - 120
                    text: "Vuvuvav is fetching a short advertisement. Your reward follows it."
                    size: "body"
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 640
                    text: "Please wait…"
                    font: "display"
                    size: "heading"
                    color: Theme.maroon
                }
            }

            Group {
                id: failedParent

                anchors.fill: parent

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 410
                    width: parent.width - 120
                    text: "No advertisement could be found just now. The reward is yours all the same."
                    size: "body"
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 20
                    spacing: Theme.gap

                    KitButton {
                        id: deselectButton

                        objectName: "adLoadingDeselect"
                        width: 300
                        label: "Close"
                        style: "secondary"
                    }
                    KitButton {
                        id: backButton

                        objectName: "adLoadingBack"
                        width: 360
                        label: "Collect"
                    }
                }
            }
        }
    }
}
