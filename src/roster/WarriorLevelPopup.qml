import QtQuick
import Tolvane
import Tolvane.Engine

// The level of one warrior: its portrait and level with the level-up offer, or the blackboard of the wins
// each level needs. The switch button flips between the two.
Item {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "WarriorLevelPopup"
        property string screenName: "WarriorLevelPopup"
        property list<Item> backControls: [backButton]
        property Item popupRoot: card
        property list<Item> rowTexts: [row0, row1, row2, row3]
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
            title: "Warrior level"

            Label {
                id: warriorName

                anchors.horizontalCenter: parent.horizontalCenter
                y: 100
                font: "display"
                size: "title"
                color: Theme.maroon
            }

            // The picture view.
            Group {
                id: warriorLevelParent

                anchors.fill: parent
                Picture {
                    id: warriorImage

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 230
                    width: 500
                    height: 520
                }
                Burst {
                    id: doneSparkleVfx

                    anchors.centerIn: warriorImage
                    width: 700
                    height: 700
                }
                Label {
                    id: warriorLevelText

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 750
                    font: "display"
                    size: 96
                    color: Theme.saffronDark
                    outline: true
                    outlineColor: Theme.ink
                }
            }

            // The blackboard view.
            Group {
                id: blackboardParent

                anchors.fill: parent
                // Ends well above the buttons stacked at the panel's foot, the level-up offer's included.
                Rectangle {
                    objectName: "levelBlackboard"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 220
                    width: 820
                    height: 560
                    radius: 30
                    color: "#22312A"
                    border.color: Theme.goldDark
                    border.width: 14
                    Column {
                        anchors.centerIn: parent
                        spacing: 28
                        Label {
                            id: row0

                            property bool current: false
                            width: 740
                            size: "body"
                            color: current ? "#FFDD55" : Theme.parchment
                        }
                        Label {
                            id: row1

                            property bool current: false
                            width: 740
                            size: "body"
                            color: current ? "#FFDD55" : Theme.parchment
                        }
                        Label {
                            id: row2

                            property bool current: false
                            width: 740
                            size: "body"
                            color: current ? "#FFDD55" : Theme.parchment
                        }
                        Label {
                            id: row3

                            property bool current: false
                            width: 740
                            size: "body"
                            color: current ? "#FFDD55" : Theme.parchment
                        }
                        Label {
                            id: currentWins

                            width: 740
                            font: "display"
                            size: "heading"
                            color: Theme.white
                        }
                    }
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
                    color: Theme.ink
                }
            }

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                spacing: 26
                Effects {
                    id: buyShineMat

                    width: warriorBuyButton.width
                    height: warriorBuyButton.visible ? warriorBuyButton.height : 0
                    KitButton {
                        id: warriorBuyButton

                        objectName: "levelUpBuy"
                        width: 640
                        icon: "art/ui/icons/coin"
                    }
                }
                Effects {
                    id: continueShineMat

                    width: continueButton.width
                    height: continueButton.visible ? continueButton.height : 0
                    KitButton {
                        id: continueButton

                        objectName: "levelContinue"
                        width: 640
                        style: "secondary"
                        label: "Continue"
                    }
                }
                KitButton {
                    id: switchButton

                    objectName: "levelSwitch"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 420
                    style: "icon"
                    label: "Wins per level"
                    labelSize: "small"
                }
            }
        }

        KitButton {
            id: backButton

            objectName: "levelBack"
            style: "icon"
            icon: "art/ui/icons/close"
            anchors.right: frame.right
            anchors.rightMargin: -20
            anchors.top: frame.top
            anchors.topMargin: -60
        }
    }
}
