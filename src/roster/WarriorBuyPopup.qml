import QtQuick
import Tolvane
import Tolvane.Engine

// A warrior sold in the shop: chained until bought, with the skins that come with it, its price and the
// coins. Once bought the chains fall away and the warrior joins the roster.
Item {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "WarriorBuyPopup"
        property string screenName: "WarriorBuyPopup"
        property list<Item> backControls: [backButton]
        property Item popupRoot: card
    }

    Group {
        id: card

        width: parent.width
        height: parent.height

        Panel {
            id: frame

            anchors.centerIn: parent
            width: 960
            height: 1500
            title: "New warrior"
            style: "lacquer"

            Label {
                id: nameImage

                anchors.horizontalCenter: parent.horizontalCenter
                y: 100
                font: "display"
                size: "title"
                color: Theme.goldLight
                outline: true
            }
            Picture {
                id: unlockedImage

                anchors.horizontalCenter: parent.horizontalCenter
                y: 230
                width: 500
                height: 500
            }
            Picture {
                id: lockedImage

                anchors.fill: unlockedImage
                source: unlockedImage.source
                color: Theme.ash
            }
            // The chains across the locked warrior.
            Item {
                id: chainImage

                anchors.fill: unlockedImage
                Repeater {
                    model: [-32, 32]
                    delegate: Row {
                        required property var modelData
                        anchors.centerIn: parent
                        rotation: modelData
                        spacing: -14
                        Repeater {
                            model: 9
                            delegate: Rectangle {
                                width: 70
                                height: 40
                                radius: 20
                                color: "transparent"
                                border.color: Theme.goldDark
                                border.width: 12
                            }
                        }
                    }
                }
                Picture {
                    anchors.centerIn: parent
                    width: 160
                    height: 160
                    source: "art/ui/icons/lock"
                }
            }
            Burst {
                id: doneSparkleVfx

                anchors.centerIn: unlockedImage
                width: 700
                height: 700
            }
            Group {
                id: warriorLevelParent

                anchors.horizontalCenter: parent.horizontalCenter
                y: 750
                width: 600
                height: 130
                alpha: 0
                Label {
                    id: warriorLevelText

                    anchors.centerIn: parent
                    font: "display"
                    size: 96
                    color: Theme.gold
                    outline: true
                }
            }
            Column {
                id: freeSkinImage

                anchors.horizontalCenter: parent.horizontalCenter
                y: 760
                spacing: 10
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Comes with"
                    size: "small"
                    color: Theme.parchment
                }
                Label {
                    id: freeSkinText

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 800
                    font: "display"
                    size: "body"
                    color: Theme.goldLight
                }
            }
            Item {
                id: coinBalanceParent

                anchors.right: parent.right
                y: -10
                width: 280
                height: 110
                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 90
                    height: 90
                    source: "art/ui/icons/coin"
                }
                Label {
                    id: coinCount

                    x: 100
                    width: 200
                    anchors.verticalCenter: parent.verticalCenter
                    font: "display"
                    size: "number"
                    color: Theme.goldLight
                }
                // The balance leads to the shop, where coins are sold.
                Item {
                    id: coinBalanceButton

                    objectName: "warriorBuyCoins"
                    property bool interactable: true
                    property string label
                    signal clicked

                    anchors.fill: parent
                    TouchArea {
                        control: coinBalanceButton
                        onPressed: if (live)
                            Theme.playSound(Theme.tapSound)
                        onClicked: if (live)
                            coinBalanceButton.clicked()
                    }
                }
            }
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 30
                spacing: 26
                Effects {
                    id: buyShineMat

                    width: warriorBuyButton.width
                    height: warriorBuyButton.visible ? warriorBuyButton.height : 0
                    KitButton {
                        id: warriorBuyButton

                        objectName: "warriorBuy"
                        width: 640
                    }
                }
                Effects {
                    id: continueShineMat

                    width: continueButton.width
                    height: continueButton.visible ? continueButton.height : 0
                    KitButton {
                        id: continueButton

                        objectName: "warriorBuyContinue"
                        width: 640
                        style: "secondary"
                        label: "Continue"
                        visible: false
                    }
                }
            }
        }

        KitButton {
            id: backButton

            objectName: "warriorBuyBack"
            style: "icon"
            icon: "art/ui/icons/close"
            anchors.right: frame.right
            anchors.rightMargin: -20
            anchors.top: frame.top
            anchors.topMargin: -60
        }
    }
}
