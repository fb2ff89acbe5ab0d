import QtQuick
import Tolvane
import Tolvane.Engine

// A hint for coins: the storyteller's lamp under turning rays, the promise of the hint, the coins held
// and the price on the buy button, grey when the coins are short.
Item {
    id: popup

    anchors.fill: parent

    Behaviour {
        kind: "HintBuyPopup"
        property string screenName: "HintBuyPopup"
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
            height: 1180
            style: "parchment"
            title: "A Hint?"

            Item {
                id: emblem

                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 380
                height: 380

                Picture {
                    id: vuvuvavShine

                    anchors.centerIn: parent
                    width: 460
                    height: 460
                    source: "art/shell/shine_rays"
                    RotationAnimator on rotation {
                        from: 0
                        to: -360
                        duration: 15000
                        loops: Animation.Infinite
                    }
                }
                Picture {
                    anchors.centerIn: parent
                    width: 200
                    height: 220
                    source: "art/shell/maker_lantern"
                }
            }
            Label {
                id: blurb

                anchors.top: emblem.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 40
                text: "The storyteller's lamp shows you where the next piece belongs."
                size: "body"
            }
            Row {
                anchors.top: blurb.bottom
                anchors.topMargin: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gapSmall

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "You have"
                    size: "body"
                }
                Picture {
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
                }
            }
            Label {
                id: notEnoughCoins

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: shineMat.top
                anchors.bottomMargin: 16
                text: "Not enough coins!"
                font: "display"
                size: "heading"
                color: Theme.maroon
                opacity: 0
            }
            // The buy button, under a shine that sweeps across it while the coins suffice.
            Effects {
                id: shineMat

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                width: 460
                height: Theme.buttonHeight

                KitButton {
                    id: hintBuyButton

                    property bool affordable: true

                    objectName: "hintBuy"
                    anchors.fill: parent
                    label: ""
                    style: affordable ? "primary" : "secondary"

                    Row {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -6
                        spacing: Theme.gapSmall

                        Picture {
                            width: 70
                            height: 70
                            source: "art/ui/icons/coin"
                        }
                        Label {
                            id: price

                            anchors.verticalCenter: parent.verticalCenter
                            text: "50"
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

            objectName: "hintBuyClose"
            x: panel.x + panel.width - width / 2 - 20
            y: panel.y - height / 2 + 20
            style: "icon"
            icon: "art/ui/icons/close"
        }
    }
}
