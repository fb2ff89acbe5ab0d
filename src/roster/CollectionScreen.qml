import QtQuick
import Tolvane
import Tolvane.Engine

// The collections: the dice, the weapons and the castles the player dresses the match with, a page each,
// with the coins and the way to the shop.
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "CollectionScreen"
        property string screenName: "CollectionScreen"
        property list<Item> backControls: [backButton]
        property string goBackScreen: "LevelSelectionScreen"
        property list<Item> screenCanvasGroup: [root]
        property string tileTemplate: "SkinTile"
        property list<Item> collectionTabs: [diceTab, weaponTab, castleTab]
        property list<Item> notificationIcons: [diceMarker, weaponMarker, castleMarker]
        property list<Item> pages: [dicePage, weaponPage, castlePage]
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.indigo }
            GradientStop { position: 0.6; color: "#3B1838" }
            GradientStop { position: 1; color: Theme.maroon }
        }
    }
    Picture {
        anchors.centerIn: parent
        width: 1500
        height: 1500
        source: "art/ui/mandala"
        color: Theme.gold
        opacity: 0.07
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1080
        height: parent.height

        Panel {
            id: header

            style: "lacquer"
            anchors.top: parent.top
            anchors.topMargin: 30
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1040
            height: 230
            padding: 30
            Label {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: 60
                text: "Collections"
                font: "display"
                size: "title"
                color: Theme.goldLight
                outline: true
            }
        }
        KitButton {
            id: backButton

            objectName: "collectionBack"
            style: "icon"
            icon: "art/ui/icons/back"
            x: 40
            y: 70
        }
        KitButton {
            id: coinButton

            objectName: "collectionCoins"
            anchors.right: parent.right
            anchors.rightMargin: 40
            y: 290
            width: 300
            height: 120
            style: "icon"
            Picture {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 90
                height: 90
                source: "art/ui/icons/coin"
            }
            Label {
                id: coinText

                x: 110
                width: 176
                anchors.verticalCenter: parent.verticalCenter
                font: "display"
                size: "number"
                fit: true
                color: Theme.goldLight
                outline: true
            }
        }

        Row {
            x: 40
            y: 440
            spacing: 20
            KitButton {
                id: diceTab

                objectName: "tabDice"
                width: 310
                label: "Dice"
                style: "danger"
                Picture {
                    id: diceMarker

                    x: parent.width - 50
                    y: -20
                    width: 64
                    height: 64
                    source: "art/ui/sparkle"
                }
            }
            KitButton {
                id: weaponTab

                objectName: "tabWeapons"
                width: 310
                label: "Weapons"
                style: "danger"
                Picture {
                    id: weaponMarker

                    x: parent.width - 50
                    y: -20
                    width: 64
                    height: 64
                    source: "art/ui/sparkle"
                }
            }
            KitButton {
                id: castleTab

                objectName: "tabCastles"
                width: 310
                label: "Castles"
                style: "danger"
                Picture {
                    id: castleMarker

                    x: parent.width - 50
                    y: -20
                    width: 64
                    height: 64
                    source: "art/ui/sparkle"
                }
            }
        }

        ScrollBox {
            id: scroll

            anchors.left: parent.left
            anchors.right: parent.right
            y: 640
            height: root.height - 640 - 40
            Item {
                width: scroll.width
                height: Math.max(dicePage.visible ? dicePage.shownHeight : 0,
                                 weaponPage.visible ? weaponPage.shownHeight : 0,
                                 castlePage.visible ? castlePage.shownHeight : 0) + 60
                CollectionPage {
                    id: dicePage

                    room: Qt.size(scroll.width - 40, scroll.height - 60)
                }
                CollectionPage {
                    id: weaponPage

                    room: Qt.size(scroll.width - 40, scroll.height - 60)
                }
                CollectionPage {
                    id: castlePage

                    room: Qt.size(scroll.width - 40, scroll.height - 60)
                }
            }
        }
        Burst {
            id: crackerParent

            kind: "confetti"
            anchors.centerIn: parent
            width: 900
            height: 900
        }
    }
}
