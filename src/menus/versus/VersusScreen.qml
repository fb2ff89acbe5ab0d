import QtQuick
import Tolvane
import Tolvane.Engine

// Before a battle: the player's card above the crossed swords, the opponents' cards below them, revealed one
// by one as they are "found"; after a battle the same screen shows the journey home.
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "VersusScreen"
        property string screenName: "Loading"
        property list<Item> backControls: [backButton]
        property bool skipDefaultTransition: true
        property list<Item> screenCanvasGroup: [root]
        property list<Item> profileIcons: [playerCard, botCard1, botCard2]
        property string opponentFoundAudio: "sound/ui/opponent_found"
        property Item zoomOutImage: zoomOutImage
        property Item slider: searchBar
        property Item glowImage: glowImage
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.indigo
            }
            GradientStop {
                position: 0.5
                color: "#3B1838"
            }
            GradientStop {
                position: 1
                color: Theme.maroon
            }
        }
    }
    Picture {
        anchors.centerIn: parent
        width: 1700
        height: 1700
        source: "art/ui/mandala"
        color: Theme.gold
        opacity: 0.08
        RotationAnimation on rotation {
            from: 0
            to: 360
            duration: 60000
            loops: Animation.Infinite
        }
    }
    Picture {
        anchors.centerIn: parent
        width: 1400
        height: 1400
        source: "art/shell/shine_rays"
        opacity: 0.25
    }

    Item {
        id: opponentPannel

        anchors.fill: parent

        Group {
            id: headerGroup

            anchors.horizontalCenter: parent.horizontalCenter
            y: 80
            width: 760
            height: 200
            Panel {
                anchors.fill: parent
                style: "lacquer"
                padding: 30
                Label {
                    id: headerText

                    anchors.centerIn: parent
                    font: "display"
                    size: "heading"
                    color: Theme.goldLight
                    outline: true
                    text: "Loading Battle..."
                }
            }
            // How far the search has come: a thin bar under the title.
            Item {
                id: searchBar

                property real value: 0

                objectName: "versusSearchBar"
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height + 4
                width: 600
                height: 30
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.ink
                    border.color: Theme.gold
                    border.width: 3
                }
                Rectangle {
                    x: 5
                    y: 5
                    height: parent.height - 10
                    width: Math.max(height, (parent.width - 10) * Math.min(1, searchBar.value))
                    radius: height / 2
                    visible: searchBar.value > 0
                    gradient: Gradient {
                        GradientStop {
                            position: 0
                            color: Theme.saffronLight
                        }
                        GradientStop {
                            position: 1
                            color: Theme.saffronDark
                        }
                    }
                }
            }
        }

        Group {
            id: playerGroup

            anchors.horizontalCenter: parent.horizontalCenter
            y: 320
            width: playerCard.width
            height: playerCard.height
            VersusCard {
                id: playerCard

                large: true
            }
        }

        Group {
            id: versusGroup

            // Under the cards, so that the burst's rays pass behind them.
            z: -1
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1130
            width: 300
            height: 300
            // A burst of rays that settles behind the emblem once it stands.
            Picture {
                id: zoomOutImage

                objectName: "versusZoomOut"
                anchors.centerIn: parent
                width: 640
                height: 640
                source: "art/shell/shine_rays"
                color: Theme.goldLight
                opacity: 0.5
                scale: 2.4
            }
            Item {
                id: versusRect

                anchors.fill: parent
                // The emblem's ring, which glows to and fro while the search runs.
                Picture {
                    id: glowImage

                    objectName: "versusGlow"
                    anchors.centerIn: parent
                    width: parent.width + 120
                    height: parent.height + 120
                    source: "art/ui/mandala"
                    color: Theme.gold
                    opacity: 0.5
                }
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.maroon
                    border.color: Theme.gold
                    border.width: 12
                }
                Picture {
                    anchors.fill: parent
                    anchors.margins: 20
                    source: "art/ui/mandala"
                    color: Theme.saffron
                    opacity: 0.6
                }
                Label {
                    anchors.centerIn: parent
                    text: "VS"
                    font: "display"
                    size: "title"
                    color: Theme.goldLight
                    outline: true
                }
            }
        }

        Group {
            id: enemiesGroup

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: versusGroup.bottom
            anchors.topMargin: 10
            width: 600
            height: 90
            opacity: 0
            Label {
                id: enemiesText

                anchors.centerIn: parent
                font: "display"
                size: "heading"
                color: Theme.parchment
                outline: true
                text: "Opponents"
            }
        }

        // One opponent stands in the middle; two stand side by side.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: enemiesGroup.bottom
            anchors.topMargin: 10
            width: 980
            height: botCard1.height
            VersusCard {
                id: botCard1

                x: botCard2.visible ? 0 : (parent.width - width) / 2
            }
            VersusCard {
                id: botCard2

                x: parent.width - width
            }
        }

        Label {
            id: infoText

            anchors.horizontalCenter: parent.horizontalCenter
            y: 2214
            size: "heading"
            color: Theme.goldLight
            outline: true
        }
    }

    // A first-time player with the default name is told where to change it; a shine runs across the line.
    Item {
        id: tipImage

        property real shine: 0

        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2275
        width: 900
        height: 56
        Label {
            anchors.centerIn: parent
            text: "Tip: give yourself a name in your profile"
            size: "small"
            color: Theme.parchment
        }
        Rectangle {
            x: tipImage.shine * (tipImage.width - width)
            width: 90
            height: parent.height
            opacity: 0.35 * Math.sin(Math.PI * tipImage.shine)
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: "transparent"
                }
                GradientStop {
                    position: 0.5
                    color: "white"
                }
                GradientStop {
                    position: 1
                    color: "transparent"
                }
            }
        }
    }

    Item {
        id: loadingScreen

        anchors.fill: parent
        visible: false
        Column {
            anchors.centerIn: parent
            spacing: 40
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 320
                height: 320
                source: "art/ui/mandala"
                color: Theme.gold
                RotationAnimation on rotation {
                    from: 0
                    to: 360
                    duration: 3000
                    loops: Animation.Infinite
                    running: loadingScreen.visible
                }
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Returning to the map..."
                font: "display"
                size: "heading"
                color: Theme.goldLight
                outline: true
            }
        }
    }

    KitButton {
        id: backButton

        objectName: "versusBack"
        style: "icon"
        icon: "art/ui/icons/back"
        x: 20
        y: 120
    }
}
