import QtQuick
import Tolvane
import Tolvane.Engine

// The HUD of a match, laid over the level's board: the opponents along the top, the player's panel, hand
// and dice along the bottom, and between them only what a moment asks for: the prompt banner, the play
// box while a card is dragged, a lifted card with what it does, and the arrows of a card's targets.
Item {
    id: hud

    anchors.fill: parent

    // The camera that shows the board, for placing arrows over warriors.
    property var camera
    // The arena, whose view the camera button switches between the 3D rig and the top view.
    property ArenaView arena
    // The hamburger menu laid over the HUD, if the level has one.
    property Item menu

    Behaviour {
        id: gameHud
        kind: "GameHUD"
        property Item arena: hud.arena
        property Item menu: hud.menu
        property Item cameraToggleButton: cameraToggleButton
        property Item humanPanel: playerPanel
        property list<Item> opponentPanels: [opponentLeft, opponentRight]
        property real opponentsTop3d: 167
        property real opponentsTop2d: 36
        property list<Item> cardSelectionFadeList: [opponents]
        property list<Item> wildCardSelectionFadeList: [opponents]
        property list<Item> fadeListCapture: [boosters, cameraToggleButton]
        property Item offerButton: offerButton
        property Item powerFtueBG: powerFtueBG
        property Item cardFinger: cardFinger
        property Item startCover: startCover
        // With the hamburger that the level lays over the HUD, which comes in with it.
        property list<Item> uiCanvasGroup: hud.menu ? [opponents, playerPanel, boosters, cameraToggleButton, hud.menu]
                                                    : [opponents, playerPanel, boosters, cameraToggleButton]
        property Item blurBackGround: blurBackGround
        property Item refocusScreen: refocusScreen
        property Item backGroundImage: backGroundImage
        property Item screenBlocker: screenBlocker
        property Item reloadingTe: reloadingTe
        property Item resumeButton: resumeButton
        property Item resumeShine: resumeShine
    }
    // The first match's frame-rate test, which picks the graphics level.
    Behaviour {
        kind: "FpsBenchmarkTest"
    }
    // The frame rate, while the settings show it.
    Behaviour {
        kind: "FpsText"
        property Item fpsText: fpsLabel
    }
    Behaviour {
        kind: "PlayerTurnReminderTimer"
        property real timeLimit: 10
    }

    Group {
        id: opponents

        // Lower in the 3D view, at the top in the top view: bound to the arena's own view, so that the row
        // is where the board leaves room for it from the first frame on, whoever switches the view.
        readonly property bool topView: hud.arena ? hud.arena.topView : false
        readonly property real topY: topView ? gameHud.opponentsTop2d : gameHud.opponentsTop3d

        anchors.top: parent.top
        anchors.topMargin: topY
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1040
        height: 230
        OpponentPanel {
            id: opponentLeft

            objectName: "opponentLeft"
            x: 0
        }
        OpponentPanel {
            id: opponentRight

            objectName: "opponentRight"
            x: 540
            bubbleX: -10
            bubbleTailX: 110
        }
        // Above the row over the 3D board, under it in the top view, where the board leaves room for it.
        RoundCounter {
            anchors.horizontalCenter: parent.horizontalCenter
            y: opponents.topView ? opponents.height + 10 : -height - 12
        }
    }

    // The words and emblems that rise over warriors ("SAFE", "CAPTURE"), under the markers.
    Item {
        id: infoLayer

        anchors.fill: parent
        enabled: false
    }

    Item {
        id: selectionLayer

        anchors.fill: parent
        Behaviour {
            kind: "SelectionManager"
            property string selectionArrowPrefab: "SelectionArrow"
            property string facePanelPrefab: "CheatdicePanel"
            property var camera: hud.camera
            property Item arena: hud.arena
            property vector2d selectionOffset: Qt.vector2d(0, 10)
        }
    }

    // Where a played card flies: the middle of the board.
    Item {
        id: flightTarget

        objectName: "flightTarget"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        width: 1
        height: 1
    }

    // The drop target of a dragged card, well above the resting hand.
    Group {
        id: playBox

        objectName: "playBox"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 760
        width: 420
        height: 300
        interactable: false
        blocksTouches: false
        Rectangle {
            anchors.fill: parent
            radius: 40
            color: Qt.rgba(0.1, 0.08, 0.25, 0.55)
            border.color: Theme.gold
            border.width: 6
        }
        Rectangle {
            objectName: "playBoxGlow"
            anchors.fill: parent
            anchors.margins: -12
            radius: 50
            color: Qt.rgba(0.95, 0.62, 0.12, 0.35)
            border.color: Theme.saffronLight
            border.width: 10
            visible: false
        }
        Label {
            objectName: "playBoxLabel"
            anchors.centerIn: parent
            width: parent.width - 40
            text: "Drop here to play"
            font: "display"
            size: 44
            color: Theme.goldLight
            outline: true
        }
    }

    Label {
        id: fpsLabel

        objectName: "fpsText"
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 250
        width: 180
        height: 50
        text: ""
        font: "display"
        size: 32
        horizontalAlignment: Text.AlignRight
        color: Theme.goldLight
        outline: true
        visible: false
    }

    // The first card's tip: the board darkened behind the hand, whose cards stay bright and in reach.
    Group {
        id: powerFtueBG

        objectName: "powerFtueBG"
        anchors.fill: parent
        visible: false
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0.05, 0.03, 0.12, 0.6)
        }
    }

    PlayerPanel {
        id: playerPanel

        objectName: "playerPanel"
        // Lowered out of sight while the opening holds the HUD back.
        property real entranceDrop: 0

        transform: Translate {
            y: playerPanel.entranceDrop
        }
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        selectedParent: selectedCards
        cardInfo: cardInfo
        playBox: playBox
        waypoint: selectedCardWaypoint
        backdrop: blurBackGround
        flightTarget: flightTarget
    }

    // The boosters: the re-roll over the dice and the wild card beside it towards the hand, in the band
    // between the board's near edge and the hand, and the row of offered cards. A lifted card's info and
    // its Use lie over them.
    Item {
        id: boosters

        objectName: "boosters"
        anchors.fill: parent
        Behaviour {
            kind: "HudBoosters"
            property Item reRollButton: reRollButton
            property Item reRollFill: reRollButton.ring
            property Item reRollGlow: reRollButton.glow
            property Item reRollCount: reRollButton.count
            property Item reRollBuy: reRollButton.buy
            property Item reCardButton: reCardButton
            property Item reCardGlow: reCardButton.glow
            property Item feather: feather
            property Item reCardCount: reCardButton.count
            property Item reCardBuy: reCardButton.buy
            property Item reCardNote: reCardNote
            property Item reCardNoteText: reCardNoteText
            property Item narrator: narrator
            property Item narratorText: narratorText
            property Item offerRow: offerRow
            property list<Item> offerCards: [offer0, offer1, offer2]
            property list<Item> offerIcons: [offer0.icon, offer1.icon, offer2.icon]
            property list<Item> offerNames: [offer0.title, offer1.title, offer2.title]
            property Item offerBack: offerBack
        }

        BoosterButton {
            id: reCardButton

            objectName: "reCardButton"
            // Over the die, or beside the re-roll while that shows.
            x: reRollButton.visible ? reRollButton.x - width - 24 : reRollButton.x
            y: reRollButton.y
            icon: "art/liveops/recard"
        }
        BoosterButton {
            id: reRollButton

            objectName: "reRollButton"
            x: parent.width - 210
            y: parent.height - 510
            icon: "art/liveops/reroll"
            ring.visible: true
        }
        Group {
            id: reCardNote

            anchors.right: reCardButton.left
            anchors.rightMargin: 20
            anchors.verticalCenter: reCardButton.verticalCenter
            width: 460
            height: 120
            interactable: false
            blocksTouches: false
            Rectangle {
                anchors.fill: parent
                radius: 30
                color: Theme.parchment
                border.color: Theme.goldDark
                border.width: 5
            }
            Label {
                id: reCardNoteText

                objectName: "reCardNote"
                anchors.fill: parent
                anchors.margins: 14
                text: ""
                size: 34
                fit: true
                color: Theme.ink
            }
        }

        // The offered cards, over a dark veil that keeps taps off the board.
        Group {
            id: offerRow

            objectName: "offerRow"
            anchors.fill: parent
            Rectangle {
                anchors.fill: parent
                color: Qt.rgba(0.05, 0.03, 0.12, 0.72)
                TapHandler {}
            }
            Row {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -60
                spacing: 36
                OfferCard {
                    id: offer0

                    objectName: "offer0"
                }
                OfferCard {
                    id: offer1

                    objectName: "offer1"
                }
                OfferCard {
                    id: offer2

                    objectName: "offer2"
                }
            }
            KitButton {
                id: offerBack

                objectName: "offerBack"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 230
                width: 260
                style: "secondary"
                label: "Back"
            }
        }
        Group {
            id: narrator

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -340
            width: 820
            height: 140
            interactable: false
            blocksTouches: false
            Rectangle {
                anchors.fill: parent
                radius: 36
                color: Theme.parchment
                border.color: Theme.gold
                border.width: 6
            }
            Label {
                id: narratorText

                objectName: "narratorText"
                anchors.fill: parent
                anchors.margins: 20
                text: ""
                font: "display"
                size: 44
                fit: true
                color: Theme.maroon
            }
        }
        // Flies from the wild card's button to the narrator while the offer is open.
        Feather {
            id: feather

            objectName: "feather"
            visible: false
        }
    }

    // Where an opponent's cards are laid out for a Steal or a Swap.
    Item {
        id: middleSection

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 120
        width: 1
        height: 1
    }

    // Behind a lifted card: the board darkened; a tap on it puts the card back.
    Group {
        id: blurBackGround

        anchors.fill: parent
        visible: false
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0.05, 0.03, 0.12, 0.7)
        }
    }

    // What a lifted card does, with Use and the way back.
    Group {
        id: cardInfo

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 330
        width: 860
        height: 420
        visible: false
        // The line and the two buttons stay inside the frame's beads and clear of its corner rosettes.
        Panel {
            anchors.fill: parent
            padding: 60
            Label {
                id: cardInfoText

                objectName: "cardInfoText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 700
                height: 150
                text: ""
                size: "body"
                fit: true
                color: Theme.ink
            }
        }
        KitButton {
            objectName: "useButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 150
            y: 232
            width: 360
            height: 130
            label: "Use"
        }
        KitButton {
            objectName: "closeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: -210
            y: 232
            width: 220
            height: 130
            style: "secondary"
            label: "Back"
        }
    }

    // Where a lifted card rests, above its info.
    Item {
        id: selectedCardWaypoint

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: cardInfo.top
        anchors.bottomMargin: 320
        width: 1
        height: 1
    }
    Item {
        id: selectedCards

        anchors.fill: parent
    }
    // The first card's tip points at a card of the hand, and then at Use.
    Picture {
        id: cardFinger

        objectName: "cardFinger"
        width: 160
        height: 200
        source: "art/story/finger"
        visible: false
    }
    Item {
        id: flightLayer

        anchors.fill: parent
    }
    Item {
        id: usedCards

        visible: false
    }

    // The mid-match advertisement's offer, shown when the economy has one.
    BoosterButton {
        id: offerButton

        objectName: "offerButton"
        anchors.right: parent.right
        anchors.rightMargin: 40
        y: 290
        width: 130
        height: 130
        icon: "art/ads/offer_zone"
        count.visible: false
    }

    // The idle reminder, in the band between the board's near edge and the hand, left of the boosters.
    PromptBanner {
        objectName: "promptBanner"
        x: 40
        y: parent.height - 510
    }
    // Switches the board between the 3D view and the top view; the choice is kept for later matches.
    KitButton {
        id: cameraToggleButton
        objectName: "cameraToggleButton"
        x: hud.width - 170
        y: 420
        width: 130
        height: 130
        style: "icon"
        icon: "art/ui/icons/camera"
    }

    // The match comes out of black once the board is set.
    Group {
        id: startCover

        objectName: "startCover"
        anchors.fill: parent
        visible: false
        Rectangle {
            anchors.fill: parent
            color: "black"
        }
    }

    // Back from the background: the match is held under a veil until Resume carries it on.
    Group {
        id: refocusScreen

        objectName: "refocusScreen"
        anchors.fill: parent
        visible: false

        Group {
            id: backGroundImage

            anchors.fill: parent
            alpha: 0
            KitBackdrop {
                anchors.fill: parent
                opacity: 0.92
            }
        }
        MouseArea {
            id: screenBlocker

            anchors.fill: parent
            visible: false
        }
        Label {
            id: reloadingTe

            objectName: "reloadingTe"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -90
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "The battle waits for you"
            size: "heading"
            color: Theme.goldLight
        }
        Effects {
            id: resumeShine

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 90
            width: 460
            height: Theme.buttonHeight

            KitButton {
                id: resumeButton

                objectName: "resumeButton"
                anchors.fill: parent
                label: "Resume"
                icon: "art/ui/icons/play"
                visible: false
            }
        }
    }
}
