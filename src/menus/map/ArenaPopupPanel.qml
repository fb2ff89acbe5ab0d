import QtQuick
import Tolvane
import Tolvane.Engine

// The arena popup over the dimmed map: the arena's picture in an arched frame, its name, layout and
// description, and the one thing to do there now: wait for wins, unlock, repair, or choose day or night.
Item {
    id: holder

    Behaviour {
        kind: "ArenaPopup"
        property string purchaseClip: "sound/rewards/unlock"
        property string levelSelectedClip: "sound/ui/start"
    }

    Item {
        id: panel

        visible: false
        anchors.fill: parent

        MouseArea {
            anchors.fill: parent
        }
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0.06, 0.03, 0.12, 0.6)
        }

        Panel {
            id: card

            anchors.centerIn: parent
            width: 960
            // As tall as what it holds, with room for the title and the frame.
            height: Math.min(1640, popupColumn.y + popupColumn.height + 270)
            title: arenaName.text
            style: "parchment"
            padding: 60

            Label {
                id: arenaName

                visible: false
            }

            Column {
                id: popupColumn

                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                spacing: 26

                Item {
                    id: arenaPicture

                    property string source
                    property bool night: false
                    property bool cracked: false
                    property bool layoutShown: false

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 620
                    height: 620
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: Theme.ink
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 12
                            radius: width / 2
                            color: Theme.gold
                            Rectangle {
                                anchors.fill: parent
                                anchors.margins: 16
                                radius: width / 2
                                gradient: Gradient {
                                    GradientStop {
                                        position: 0
                                        color: arenaPicture.night ? Theme.indigo : "#9ED8E8"
                                    }
                                    GradientStop {
                                        position: 1
                                        color: arenaPicture.night ? "#3A2D78" : Theme.parchment
                                    }
                                }
                            }
                        }
                    }
                    Picture {
                        anchors.fill: parent
                        anchors.margins: 60
                        visible: !arenaPicture.layoutShown
                        source: arenaPicture.source
                        color: arenaPicture.cracked ? "#B9B1A4" : arenaPicture.night ? "#9C9CD8" : "white"
                    }
                    // The arena's board from above, with a warrior running its lane.
                    HelpBoardDiagram {
                        id: layoutPreview

                        objectName: "layoutPreview"
                        anchors.centerIn: parent
                        width: 420
                        height: 420
                    }
                    // Night: a moon and stars over the arena.
                    Item {
                        anchors.fill: parent
                        visible: arenaPicture.night && !arenaPicture.layoutShown
                        Rectangle {
                            x: 420
                            y: 90
                            width: 90
                            height: 90
                            radius: 45
                            color: Theme.goldLight
                        }
                        Repeater {
                            model: [[150, 130], [250, 80], [330, 170], [480, 230]]
                            delegate: Picture {
                                required property var modelData
                                x: modelData[0]
                                y: modelData[1]
                                width: 40
                                height: 40
                                source: "art/ui/sparkle"
                            }
                        }
                    }
                    Picture {
                        id: chains

                        anchors.fill: parent
                        source: "art/story/chain"
                        opacity: 0.85
                    }
                    Item {
                        id: lockedGroup

                        anchors.centerIn: parent
                        width: 200
                        height: 200
                        // A tap rattles the lock.
                        KitButton {
                            id: shakeButton

                            objectName: "arenaLock"
                            width: parent.width
                            height: parent.height
                            style: "icon"
                            icon: "art/ui/icons/lock"
                        }
                    }
                    KitButton {
                        id: switchButton

                        objectName: "arenaPreview"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: 120
                        height: 120
                        style: "icon"
                        icon: "art/ui/icons/info"
                    }
                    Label {
                        anchors.centerIn: parent
                        visible: arenaPicture.cracked
                        text: "Zzz"
                        font: "display"
                        size: "title"
                        color: Theme.white
                        outline: true
                    }
                }

                Label {
                    id: layoutName

                    anchors.horizontalCenter: parent.horizontalCenter
                    font: "display"
                    size: "heading"
                    color: Theme.maroon
                }
                Label {
                    id: levelDescription

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 780
                    size: "body"
                }
                Label {
                    id: lockedText

                    // What is still missing: battles won or jigsaws solved, drawn in the blanks after the count.
                    property bool jigsaws: false
                    property bool tens: false

                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: lockedGroup.visible
                    size: "heading"
                    color: Theme.maroon
                    Picture {
                        // Further along after a two-digit count, and after the longer jigsaw line.
                        x: (lockedText.jigsaws ? 300 : 190) + (lockedText.tens ? 30 : 0)
                        anchors.verticalCenter: parent.verticalCenter
                        width: 80
                        height: 80
                        source: lockedText.jigsaws ? "art/jigsaw/piece_icon" : "art/jigsaw/swords"
                    }
                }
                Label {
                    id: unavailableText

                    anchors.horizontalCenter: parent.horizontalCenter
                    size: "body"
                    color: Theme.maroon
                    // The battles still to win, drawn in the blanks after the count.
                    Picture {
                        x: 146
                        anchors.verticalCenter: parent.verticalCenter
                        width: 66
                        height: 66
                        source: "art/jigsaw/swords"
                    }
                }

                Item {
                    id: coinBalance

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 360
                    height: 100
                    Rectangle {
                        anchors.fill: parent
                        radius: 50
                        color: Theme.indigo
                        border.color: Theme.gold
                        border.width: 5
                    }
                    Picture {
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: 76
                        height: 76
                        source: "art/ui/icons/coin"
                    }
                    Label {
                        id: coinBalanceText

                        anchors.centerIn: parent
                        anchors.horizontalCenterOffset: 10
                        font: "display"
                        size: "number"
                        color: Theme.goldLight
                    }
                    KitButton {
                        id: coinBalanceButton

                        objectName: "popupCoinShop"
                        anchors.right: parent.right
                        anchors.rightMargin: -50
                        anchors.verticalCenter: parent.verticalCenter
                        width: 90
                        height: 90
                        label: "+"
                        labelSize: "small"
                    }
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 40
                    KitButton {
                        id: buyArenaBtn

                        property bool fourDigits: false

                        objectName: "arenaBuy"
                        width: 560
                        PriceCoin {
                            offset: buyArenaBtn.fourDigits ? 30 : 44
                        }
                        TapFinger {
                            id: ftueFingerBuy

                            objectName: "ftueFingerBuy"
                        }
                    }
                    KitButton {
                        id: repairArenaBtn

                        property bool fourDigits: false

                        objectName: "arenaRepair"
                        style: "secondary"
                        width: 560
                        PriceCoin {
                            offset: repairArenaBtn.fourDigits ? 34 : 48
                        }
                    }
                    KitButton {
                        id: dayButton

                        objectName: "arenaDay"
                        label: "Day"
                        width: 360
                        TapFinger {
                            id: ftueFingerDay

                            objectName: "ftueFingerDay"
                        }
                    }
                    KitButton {
                        id: nightButton

                        property bool coinShown: false
                        property bool fourDigits: false

                        objectName: "arenaNight"
                        style: "secondary"
                        width: 440
                        PriceCoin {
                            visible: nightButton.coinShown
                            offset: nightButton.fourDigits ? 26 : 40
                        }
                    }
                }
            }
        }

        KitButton {
            id: backButton

            objectName: "arenaBack"
            style: "icon"
            icon: "art/ui/icons/close"
            anchors.right: card.right
            anchors.top: card.top
            anchors.topMargin: -40
            anchors.rightMargin: -20
        }

        Item {
            id: celebration

            anchors.centerIn: parent
            width: 900
            height: 300
            visible: false
            Burst {
                anchors.fill: parent
                kind: "confetti"
                emitting: celebration.visible
            }
            Label {
                id: celebrationText

                anchors.centerIn: parent
                font: "display"
                size: "heading"
                color: Theme.goldLight
                outline: true
            }
        }
    }
}
