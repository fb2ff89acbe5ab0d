import QtQuick
import QtQuick.Shapes
import Tolvane
import Tolvane.Engine

// The arena popup over the dimmed map: the arena's picture in an arched frame, its name, layout and
// description, and the one thing to do there now: wait for wins, unlock, repair, or choose day or night.
Item {
    id: holder

    // The popup's back button, which the map's Back key presses while the popup is open.
    property alias backControl: backButton

    Behaviour {
        kind: "ArenaPopup"
        property string buyClip: "sound/rewards/unlock"
        property string fireCrackerEndClip: "sound/rewards/firecracker"
        property string levelSelectedClip: "sound/ui/start"
    }

    Item {
        id: panel

        visible: false
        anchors.fill: parent

        // The map under the popup takes no tap, even while the way out rests during a celebration.
        MouseArea {
            anchors.fill: parent
        }
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0.06, 0.03, 0.12, 0.6)
        }
        // A tap on the dimmed map around the card closes the popup.
        KitButton {
            id: bgBackButton

            objectName: "arenaOutside"
            anchors.fill: parent
            style: "icon"
            pressSound: ""
            opacity: 0.001
        }
        MouseArea {
            anchors.fill: card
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
                        }
                    }
                    // The arena's art, swept by a shine when it is bought, repaired or lit by night.
                    Effects {
                        id: arenaUnlocShine

                        anchors.fill: parent
                        margin: 0
                        shineWidth: 0.2
                        // The sky behind the drawing of the board.
                        Rectangle {
                            id: layoutBlackBoardImage

                            x: 28
                            y: 28
                            width: parent.width - 56
                            height: width
                            radius: width / 2
                            color: "#2E3B36"
                            border.color: "#4C5E55"
                            border.width: 10
                        }
                        // The night picture under the day one while night falls.
                        ArenaPictureFace {
                            id: nightClone

                            width: arenaPicture.width
                            height: arenaPicture.height
                            visible: false
                            night: true
                        }
                        ArenaPictureFace {
                            id: currentAvailableImage

                            width: arenaPicture.width
                            height: arenaPicture.height
                        }
                        ArenaPictureFace {
                            id: levelUnavailableImage

                            width: arenaPicture.width
                            height: arenaPicture.height
                            visible: false
                            asleep: true
                        }
                    }
                    // Cracks across the glass of an arena that rests.
                    Shape {
                        id: mirrorCracked

                        anchors.fill: parent
                        visible: false
                        opacity: 0.8
                        ShapePath {
                            strokeColor: "#F4F1EA"
                            strokeWidth: 5
                            fillColor: "transparent"
                            capStyle: ShapePath.RoundCap
                            joinStyle: ShapePath.RoundJoin
                            PathPolyline {
                                path: [Qt.point(250, 230), Qt.point(190, 150), Qt.point(170, 70)]
                            }
                            PathPolyline {
                                path: [Qt.point(250, 230), Qt.point(340, 180), Qt.point(420, 190), Qt.point(500, 130)]
                            }
                            PathPolyline {
                                path: [Qt.point(250, 230), Qt.point(280, 330), Qt.point(250, 430), Qt.point(290, 560)]
                            }
                            PathPolyline {
                                path: [Qt.point(250, 230), Qt.point(150, 290), Qt.point(60, 300)]
                            }
                            PathPolyline {
                                path: [Qt.point(340, 180), Qt.point(380, 260), Qt.point(470, 300)]
                            }
                            PathPolyline {
                                path: [Qt.point(280, 330), Qt.point(200, 390), Qt.point(140, 480)]
                            }
                        }
                    }
                    // The board from above, with a warrior running its lane.
                    HelpBoardDiagram {
                        id: layoutPreview

                        objectName: "layoutPreview"
                        anchors.centerIn: parent
                        width: 420
                        height: 420
                    }
                    // The dust on an arena not yet open.
                    Item {
                        id: grungeTexture

                        anchors.fill: parent
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 28
                            radius: width / 2
                            color: "#5A4630"
                            opacity: 0.42
                        }
                        Repeater {
                            model: [[120, 140, 90], [390, 110, 70], [430, 400, 110], [150, 420, 80], [300, 260, 60]]
                            delegate: Rectangle {
                                required property var modelData
                                x: modelData[0]
                                y: modelData[1]
                                width: modelData[2]
                                height: modelData[2] * 0.7
                                radius: height / 2
                                rotation: modelData[0] % 50
                                color: "#3B2C1C"
                                opacity: 0.35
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
                    Burst {
                        id: doneSparkleVfx

                        anchors.fill: parent
                        visible: false
                        kind: "sparkles"
                        count: 40
                    }
                    // The way to the puzzles, which open arenas too.
                    KitButton {
                        id: jigsawButton

                        objectName: "arenaPuzzles"
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        width: 120
                        height: 120
                        style: "icon"
                        icon: "art/jigsaw/piece_icon"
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
                    color: Theme.parchment
                    // On its plate, drawn a little smaller so that the plate stays inside the frame's beads.
                    scale: 0.86
                    CountPlate {}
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
                    color: Theme.parchment
                    CountPlate {
                        visible: unavailableText.text.length > 0
                    }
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

                // What to do here; a shine sweeps over it now and then.
                Effects {
                    id: buyArenaShineMat

                    anchors.horizontalCenter: parent.horizontalCenter
                    width: actionRow.width
                    height: actionRow.height
                    Row {
                        id: actionRow

                        spacing: 30
                        KitButton {
                            id: buyArenaBtn

                            property bool fourDigits: false

                            objectName: "arenaBuy"
                            width: 640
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
                            width: 640
                            PriceCoin {
                                offset: repairArenaBtn.fourDigits ? 34 : 48
                            }
                        }
                        KitButton {
                            id: dayButton

                            objectName: "arenaDay"
                            label: "Day"
                            width: 250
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
                            width: 550
                            PriceCoin {
                                visible: nightButton.coinShown
                                offset: nightButton.fourDigits ? 26 : 40
                            }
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

        // The developer's testing: a win or a loss on this arena at once, and the wins so far.
        Column {
            id: itCanvas

            x: 30
            y: 30
            spacing: 16
            visible: false
            Label {
                id: totalWinsText

                size: "small"
                color: Theme.goldLight
                outline: true
            }
            Row {
                spacing: 20
                KitButton {
                    id: testWinButton

                    objectName: "arenaTestWin"
                    width: 260
                    label: "Win +1"
                    labelSize: "small"
                }
                KitButton {
                    id: testLossButton

                    objectName: "arenaTestLoss"
                    width: 260
                    style: "secondary"
                    label: "Loss"
                    labelSize: "small"
                }
            }
        }
        // Three fireworks over the card's top when a purchase is celebrated.
        ArenaFirework {
            id: crackerVFX1

            objectName: "arenaFirework1"

            x: card.x + 20
            y: card.y + 120
            tone: Theme.saffronLight
        }
        ArenaFirework {
            id: crackerVFX2

            objectName: "arenaFirework2"

            x: card.x + card.width - width - 20
            y: card.y + 220
            tone: "#8FE3FF"
        }
        ArenaFirework {
            id: crackerVFX3

            objectName: "arenaFirework3"

            x: card.x + (card.width - width) / 2
            y: card.y - 60
            width: 520
            height: 520
            tone: Theme.goldLight
            count: 90
            spread: 640
        }
    }
}
