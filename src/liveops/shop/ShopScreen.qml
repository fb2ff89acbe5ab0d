import QtQuick
import Tolvane
import Tolvane.Engine

// The shop: the purse at the top, the bundles on tablets under it, and at the end the offer to remove the
// advertisements. A notice covers the list while the store is closed; a veil while a purchase waits.
Item {
    id: popup

    // The bundles' cards, made with the shop when it is made ahead.
    property var makesAhead: ({
            "ShopBundleCard": 4
        })

    anchors.fill: parent

    Behaviour {
        kind: "ShopScreen"
        property string screenName: "ShopScreen"
        property list<Item> backControls: [backButton]
        property Item popupRoot: card
        property string cardTemplate: "ShopBundleCard"
        property string purchaseClip: "sound/rewards/buy"
    }

    Group {
        id: card

        width: parent.width
        height: parent.height

        Panel {
            id: panel

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: 960
            height: Math.min(parent.height - 260, 2000)
            style: "parchment"
            title: "Shop"
            padding: 50

            Item {
                id: purse

                anchors.horizontalCenter: parent.horizontalCenter
                width: purseRow.width + 80
                height: 110

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.indigo
                    border.color: Theme.gold
                    border.width: 6
                }
                Row {
                    id: purseRow

                    anchors.centerIn: parent
                    spacing: Theme.gapSmall

                    Picture {
                        width: 80
                        height: 80
                        source: "art/ui/icons/coin"
                    }
                    Label {
                        id: coinCount

                        anchors.verticalCenter: parent.verticalCenter
                        text: "0"
                        font: "display"
                        size: "heading"
                        color: Theme.gold
                        outline: true
                    }
                }
            }
            Label {
                id: statusText

                anchors.top: purse.bottom
                anchors.topMargin: Theme.gapSmall
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 2 * Theme.gap
                height: 80
                text: ""
                size: "body"
                color: Theme.maroon
                fit: true
            }
            ScrollBox {
                id: list

                anchors.top: statusText.bottom
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                anchors.right: parent.right

                Column {
                    id: contentColumn

                    x: (list.width - width) / 2
                    spacing: Theme.gap

                    Item {
                        id: removeAdsCard

                        property bool removed: false

                        width: 840
                        height: 330

                        Panel {
                            anchors.fill: parent
                            style: "parchment"
                            padding: 40

                            Picture {
                                id: noAdsIcon

                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                width: 220
                                height: 220
                                source: "art/liveops/no_ads"
                                opacity: removeAdsCard.removed ? 0.5 : 1
                            }
                            Column {
                                anchors.left: noAdsIcon.right
                                anchors.leftMargin: Theme.gap
                                anchors.right: removeAdsButton.left
                                anchors.rightMargin: Theme.gapSmall
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 4

                                Label {
                                    width: parent.width
                                    text: "No Ads"
                                    font: "display"
                                    size: "heading"
                                    color: Theme.maroon
                                    horizontalAlignment: Text.AlignLeft
                                }
                                Label {
                                    width: parent.width
                                    text: removeAdsCard.removed ? "Bought. Thank you!" : "No banners, no breaks"
                                    size: "small"
                                    horizontalAlignment: Text.AlignLeft
                                }
                            }
                            KitButton {
                                id: removeAdsButton

                                objectName: "shopRemoveAds"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: 250
                                height: Theme.buttonHeight
                                label: removeAdsCard.removed ? "Owned" : "View"
                                labelSize: "body"
                                style: "secondary"
                            }
                        }
                    }
                }
            }
            Item {
                id: closedNotice

                anchors.fill: list
                visible: false

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: Theme.parchment
                    opacity: 0.94
                }
                MouseArea {
                    anchors.fill: parent
                }
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 120
                    spacing: Theme.gapLarge

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 260
                        height: 260
                        source: "art/liveops/coin_heap_2"
                        opacity: 0.6
                    }
                    Label {
                        width: parent.width
                        text: "The shop is closed for now"
                        font: "display"
                        size: "heading"
                        color: Theme.maroon
                    }
                    Label {
                        width: parent.width
                        text: "Check your connection, then open it again."
                        size: "body"
                    }
                    KitButton {
                        id: retryButton

                        objectName: "shopRetry"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 420
                        height: Theme.buttonHeight
                        label: "Try again"
                    }
                }
            }
            Item {
                id: busyVeil

                anchors.fill: list
                visible: false

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: Theme.indigo
                    opacity: 0.55
                }
                MouseArea {
                    anchors.fill: parent
                }
                Label {
                    anchors.centerIn: parent
                    text: "Waiting for the store..."
                    font: "display"
                    size: "heading"
                    color: Theme.gold
                    outline: true
                }
            }
            Burst {
                id: coinBurst

                anchors.horizontalCenter: purse.horizontalCenter
                anchors.verticalCenter: purse.verticalCenter
                kind: "coins"
                count: 40
            }
        }
        KitButton {
            id: backButton

            objectName: "shopClose"
            x: panel.x + panel.width - width / 2 - 30
            y: panel.y - height / 2 + 10
            style: "icon"
            icon: "art/ui/icons/close"
        }
    }
}
