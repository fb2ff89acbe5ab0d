import QtQuick
import Tolvane
import Tolvane.Engine

// Removing the advertisements: the barred screen under turning rays, what goes and what stays, and the
// price on the buy button.
Item {
    id: popup

    anchors.fill: parent

    Behaviour {
        kind: "RemoveAdsBuyPopup"
        property string screenName: "RemoveAdsBuyPopup"
        property list<Item> backControls: [backButton]
        property Item popupRoot: card
        property real closeAfterPurchase: 1.2
    }

    Group {
        id: card

        width: parent.width
        height: parent.height

        Panel {
            id: panel

            anchors.centerIn: parent
            width: 920
            height: 1300
            style: "parchment"
            title: "Remove Ads"

            Item {
                id: emblem

                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 380
                height: 380

                Picture {
                    anchors.centerIn: parent
                    width: 480
                    height: 480
                    source: "art/shell/shine_rays"
                    opacity: 0.7
                    RotationAnimator on rotation {
                        from: 0
                        to: 360
                        duration: 16000
                        loops: Animation.Infinite
                    }
                }
                Picture {
                    anchors.centerIn: parent
                    width: 300
                    height: 300
                    source: "art/liveops/no_ads"
                    preserveAspect: true
                }
            }
            Column {
                anchors.top: emblem.bottom
                anchors.topMargin: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 40
                spacing: Theme.gap

                Label {
                    width: parent.width
                    text: "No more banners and no more breaks between matches."
                    size: "body"
                }
                Label {
                    width: parent.width
                    text: "<color=#0E8C8C>Reward videos stay</color>, for when you want a bonus."
                    size: "body"
                }
                Label {
                    id: statusText

                    width: parent.width
                    height: 90
                    text: ""
                    size: "body"
                    color: Theme.maroon
                    fit: true
                }
            }
            KitButton {
                id: buyButton

                objectName: "removeAdsBuy"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                width: 480
                height: Theme.buttonHeight
                label: ""

                Label {
                    id: priceText

                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -6
                    text: "INR 149"
                    font: "display"
                    size: "heading"
                    color: Theme.white
                    outline: true
                }
            }
        }
        KitButton {
            id: backButton

            objectName: "removeAdsClose"
            x: panel.x + panel.width - width / 2 - 20
            y: panel.y - height / 2 + 20
            style: "icon"
            icon: "art/ui/icons/close"
        }
    }
}
