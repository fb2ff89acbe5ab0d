import QtQuick
import Tolvane
import Tolvane.Engine

// The world map: the painted land with its eight arenas along the road in the order they open, the wallet
// across the top, and the arena popup over the dimmed map.
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "LevelSelectionScreen"
        property string screenName: "LevelSelectionScreen"
        property list<Item> backControls: [popup.backControl]
        property list<Item> screenCanvasGroup: [root]
        property list<Item> arenaMarkers: [dandak, himalaya, ziruri, dwarka, thar, dakkhan, kurukshetra, devurod]
        property Item selectionPopUp: popup
        property Item coinCount: coinCounter.count
        property Item coinBuyButton: coinCounter.buyButton
        property Item reRollCount: reRollCounter.count
        property Item reRollBuyButton: reRollCounter.buyButton
        property Item reRolllockButton: reRollCounter.lockButton
        property Item reCardCount: reCardCounter.count
        property Item reCardBuyButton: reCardCounter.buyButton
        property Item reCardlockButton: reCardCounter.lockButton
        property Item reWindCount: reWindCounter.count
        property Item reWindBuyButton: reWindCounter.buyButton
        property Item coinsIcon: coinCounter.iconButton
        property Item reRollIcon: reRollCounter.iconButton
        property Item reCardIcon: reCardCounter.iconButton
        property Item reWindIcon: reWindCounter.iconButton
        property Item leaderboardShineMaterial: homeButtons.leaderboardShine
        property Item borderGlowMat: borderGlowMat
        property Item mandalaMat: mandalaMat
        property real bordermatMinValue: 0.25
        property real bordermatMaxValue: 1
    }

    // Shared by every arena, as a material is: the strength of a glowing rim, and the turn of the mandala
    // under the arena last tapped.
    Item {
        id: borderGlowMat

        property real alphaOutlineBlend: 0
    }
    Item {
        id: mandalaMat

        property real rotateUvAmount: 0
    }
    Component.onCompleted: {
        for (const marker of [dandak, himalaya, ziruri, dwarka, thar, dakkhan, kurukshetra, devurod]) {
            marker.glowBlend = Qt.binding(() => borderGlowMat.alphaOutlineBlend);
            marker.mandalaTurn = Qt.binding(() => mandalaMat.rotateUvAmount);
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#0E7F86"
    }

    Group {
        id: mapGroup

        anchors.fill: parent

        // The chart keeps its shape; a wider or longer screen shows more sea around it.
        Item {
            id: arenaLayer

            // Between the wallet and the tab bar, with room at the sides for the home buttons.
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 20
            width: 1080
            height: 2340
            scale: Math.min(0.82 * parent.width / width, (parent.height - 380) / height)

            // Too large to stay decoded between visits: decoded beside the frames of the map's fade-in.
            Picture {
                anchors.fill: parent
                source: "art/menus/world_map"
                asynchronous: true
            }

            ArenaMarker {
                id: himalaya
                battlefield: "Himalaya"
                picture: "art/menus/arena_himalaya"
                description: "Race along the icy ridges where two paths cross."
                layoutTitle: "Crossing"
                x: 560 - width / 2
                y: 560 - height / 2
            }
            ArenaMarker {
                id: devurod
                battlefield: "Devurod"
                picture: "art/menus/arena_devurod"
                description: "A terrace above the clouds, where only the bold duel."
                layoutTitle: "Sky Sprint"
                x: 850 - width / 2
                y: 780 - height / 2
            }
            ArenaMarker {
                id: kurukshetra
                battlefield: "Kurukshetra"
                picture: "art/menus/arena_kurukshetra"
                description: "Three armies circle the great war camp."
                layoutTitle: "Circuit"
                x: 290 - width / 2
                y: 880 - height / 2
            }
            ArenaMarker {
                id: dwarka
                battlefield: "Dwarka"
                picture: "art/menus/arena_dwarka"
                description: "Dash through the sea city's gleaming streets."
                layoutTitle: "Sprint"
                x: 240 - width / 2
                y: 1260 - height / 2
            }
            ArenaMarker {
                id: ziruri
                battlefield: "Ziruri"
                picture: "art/menus/arena_ziruri"
                description: "Ruins above a roaring river gorge, for three warriors."
                layoutTitle: "Y Road"
                x: 820 - width / 2
                y: 1220 - height / 2
            }
            ArenaMarker {
                id: dakkhan
                battlefield: "Dakkhan"
                picture: "art/menus/arena_dakkhan"
                description: "A basalt plateau where three race to the castle."
                layoutTitle: "Sprint"
                x: 555 - width / 2
                y: 1490 - height / 2
            }
            ArenaMarker {
                id: thar
                battlefield: "Thar"
                picture: "art/menus/arena_thar"
                description: "Ride the dunes around the desert fort."
                layoutTitle: "Circuit"
                x: 270 - width / 2
                y: 1720 - height / 2
            }
            ArenaMarker {
                id: dandak
                battlefield: "Dandak"
                picture: "art/menus/arena_dandak"
                description: "Deep in the forest, the road forks like a banyan."
                layoutTitle: "Y Road"
                x: 760 - width / 2
                y: 1820 - height / 2
            }

            Picture {
                id: fingerPos

                visible: false
                width: 150
                height: 150
                source: "art/story/finger"
                z: 5
            }
        }

        Panel {
            id: header

            style: "lacquer"
            anchors.top: parent.top
            anchors.topMargin: 30
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1040
            height: 190
            padding: 26

            Row {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: -15
                spacing: 40
                WalletCounter {
                    id: coinCounter

                    objectName: "coin"
                    icon: "art/ui/icons/coin"
                }
                WalletCounter {
                    id: reRollCounter

                    objectName: "reRoll"
                    icon: "art/liveops/reroll"
                }
                WalletCounter {
                    id: reCardCounter

                    objectName: "reCard"
                    icon: "art/liveops/recard"
                }
                WalletCounter {
                    id: reWindCounter

                    objectName: "reWind"
                    icon: "art/liveops/rewind"
                }
            }
        }
    }

    HomeButtons {
        id: homeButtons

        anchors.fill: parent
    }

    // A sideways swipe goes to the jigsaw list.
    Item {
        id: menuSwipe

        anchors.fill: parent
        Behaviour {
            kind: "SwipeManagerUI"
            property bool detectSwipeOnlyAfterRelease: true
            property real swipeThreshold: 60
            property real verticalSwipeThreshold: 60
        }
        Behaviour {
            kind: "MainMenuSwipe"
            property string raises: "JigSawLevelSelectionScreen"
        }
        SideSwipeArea {
            id: swipeArea
        }
    }

    ArenaPopupPanel {
        id: popup

        anchors.fill: parent
    }

    // The welcome and the starting gold, over the empty map of a player who has not seen them.
    MapTips {}
}
