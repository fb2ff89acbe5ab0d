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

    Behaviour {
        kind: "GameHUD"
        property Item humanPanel: playerPanel
        property list<Item> opponentPanels: [opponentLeft, opponentRight]
        property list<Item> cardSelectionFadeList: [opponents]
    }
    Behaviour {
        kind: "PlayerTurnReminderTimer"
        property real timeLimit: 10
    }

    Group {
        id: opponents

        anchors.top: parent.top
        anchors.topMargin: 36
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
        }
    }

    Item {
        id: selectionLayer

        anchors.fill: parent
        Behaviour {
            kind: "SelectionManager"
            property string selectionArrowPrefab: "SelectionArrow"
            property var camera: hud.camera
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

    PlayerPanel {
        id: playerPanel

        objectName: "playerPanel"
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
        Panel {
            anchors.fill: parent
            padding: 50
            Label {
                id: cardInfoText

                objectName: "cardInfoText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 740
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
            y: 250
            width: 380
            label: "Use"
        }
        KitButton {
            objectName: "closeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: -230
            y: 250
            width: 220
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
    Item {
        id: flightLayer

        anchors.fill: parent
    }
    Item {
        id: usedCards

        visible: false
    }

    PromptBanner {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 420
    }
}
