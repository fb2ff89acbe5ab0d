import QtQuick
import Tolvane
import Tolvane.Engine

// Buying one bundle of a booster with coins: the booster under a turning shine, what it does, the bundle
// size, the price on the buy button and the coins the player holds.
Item {
    id: popup

    anchors.fill: parent

    Behaviour {
        kind: "BoosterBuyPopup"
        property string screenName: "BoosterBuyPopup"
        property list<Item> backControls: [backButton]
        property Item popupRoot: card
        property real fadeOutDuration: 0.3
    }

    Group {
        id: card

        width: parent.width
        height: parent.height

        Panel {
            id: panel

            anchors.centerIn: parent
            width: 920
            height: 1220
            style: "parchment"
            // The booster's name stands in the arch, as every popup's title does.
            title: boosterName.text

            Group {
                id: fadeOutCanvas

                anchors.fill: parent

                Label {
                    id: boosterName

                    visible: false
                    text: "Dice Re-roll"
                    font: "display"
                    size: "title"
                    color: Theme.maroon
                }
                Item {
                    id: iconArea

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 30
                    width: 400
                    height: 400

                    Picture {
                        anchors.centerIn: parent
                        width: 460
                        height: 460
                        source: "art/shell/shine_rays"
                        opacity: 0.7
                    }
                    Picture {
                        id: boosterSecondaryImage

                        anchors.centerIn: parent
                        anchors.horizontalCenterOffset: 110
                        anchors.verticalCenterOffset: -110
                        width: 120
                        height: 120
                        source: "art/ui/sparkle"
                        visible: false
                    }
                    Picture {
                        id: boosterImage

                        anchors.centerIn: parent
                        width: 220
                        height: 220
                        preserveAspect: true
                        source: "art/liveops/reroll"
                    }
                }
                Label {
                    id: boosterDescription

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 470
                    width: parent.width - 80
                    text: ""
                    size: "body"
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 640
                    spacing: Theme.gapSmall

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "You have"
                        size: "body"
                    }
                    Picture {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 72
                        height: 72
                        source: "art/ui/icons/coin"
                    }
                    Label {
                        id: coinCount

                        anchors.verticalCenter: parent.verticalCenter
                        text: "0"
                        font: "display"
                        size: "heading"
                        color: Theme.ink
                    }
                }
            }
            Label {
                id: bundleCount

                x: iconArea.x + iconArea.width - 40
                y: iconArea.y + iconArea.height - 110
                text: "x3"
                font: "display"
                size: "title"
                color: Theme.maroon
            }
            Label {
                id: notEnoughCoinsTextMesh

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: shineMat.top
                anchors.bottomMargin: 16
                text: "Not enough coins!"
                font: "display"
                size: "heading"
                color: Theme.maroon
                opacity: 0
            }
            Effects {
                id: shineMat

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                width: 460
                height: Theme.buttonHeight

                Item {
                    id: buyArea

                    anchors.fill: parent

                    KitButton {
                        id: boosterBuyButton

                        objectName: "boosterBuy"
                        anchors.fill: parent
                        label: ""
                    }
                    Row {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -6
                        spacing: Theme.gapSmall

                        Picture {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 70
                            height: 70
                            source: "art/ui/icons/coin"
                        }
                        Label {
                            id: boosterPriceText

                            anchors.verticalCenter: parent.verticalCenter
                            text: "300"
                            font: "display"
                            size: "heading"
                            color: Theme.white
                            outline: true
                        }
                    }
                }
            }
        }
        KitButton {
            id: backButton

            objectName: "boosterBuyClose"
            x: panel.x + panel.width - width / 2 - 20
            y: panel.y - height / 2 + 20
            style: "icon"
            icon: "art/ui/icons/close"
        }
    }
}
