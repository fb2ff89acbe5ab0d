pragma ComponentBehavior: Bound

import QtQuick
import Tolvane
import Tolvane.Engine

// The player's panel along the bottom of the match: portrait and turn timer on the left, the hand of
// cards fanned in the middle, the dice button on the right. The HUD hands it the shared pieces a lifted
// or played card uses.
Item {
    id: panel

    width: 1080
    height: 330

    property Item selectedParent
    property Item cardInfo
    property Item playBox
    property Item waypoint
    property Item backdrop
    property Item flightTarget

    Behaviour {
        kind: "PlayerUI"
        property real fadeValue: 0.6
        property Item avatarImage: avatarFrame.portrait
        property Item dialogueText: dialogueBox.label
        property Item countryFlagImage: avatarFrame.flag
        property var positiveDialogues: ["Got you!", "Back to your base!", "That one is mine!"]
        property var negativeDialogues: ["Ouch! I'll be back.", "Not again!", "You will pay for that!"]
    }

    // The lacquered band behind the panel.
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 200
        color: Theme.ink
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 6
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.maroonLight }
                GradientStop { position: 1; color: Theme.maroon }
            }
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            y: 14
            height: 6
            color: Theme.gold
            opacity: 0.8
        }
    }
    Group {
        id: turnBorder

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 206
        alpha: 0
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            height: 8
            color: Theme.saffronLight
        }
    }
    Group {
        id: details

        anchors.fill: parent

        AvatarFrame {
            id: avatarFrame

            x: 26
            y: 86
            width: 190
            height: 190
        }
        Label {
            id: playerName

            x: 14
            y: 276
            width: 214
            height: 50
            text: "You"
            font: "display"
            size: 36
            fit: true
            color: Theme.goldLight
            outline: true
        }
        // The raid's progress on a tag above the portrait, clear of its timer ring.
        Item {
            id: progressCanvas

            x: 26
            y: 4
            width: 190
            height: 62
            Rectangle {
                anchors.fill: parent
                radius: 31
                color: Theme.ink
                border.color: Theme.gold
                border.width: 4
            }
            Picture {
                id: progressStar

                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                source: "art/ui/icons/star"
            }
            Label {
                id: progressText

                x: 60
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 72
                height: parent.height - 8
                text: "0/0"
                font: "display"
                size: 34
                fit: true
                wrapMode: Text.NoWrap
                maximumLineCount: 1
                color: Theme.parchment
            }
        }
        PanelTap {
            id: portraitTap

            anchors.fill: avatarFrame
        }
        PanelTap {
            id: progressTap

            anchors.fill: progressCanvas
            visible: progressCanvas.visible
        }
    }
    Item {
        id: timerRing

        x: 14
        y: 74
        width: 214
        height: 214
        TimerRing {
            id: timerFill

            anchors.fill: parent
            thickness: 18
        }
    }

    // The hand: every child of this row is one card of the fan.
    Item {
        id: hand

        x: (panel.width - width) / 2
        y: 40
        width: 560
        height: 252

        Behaviour {
            kind: "FanLayoutGroup"
            property Item panelSize: hand
            property real layoutRotation: 12
            property real paddingX: 30
            property real paddingXOverride: 40
            property real animationSpeed: 0.35
        }
        Repeater {
            model: 6
            CardSlot {
                required property int index

                objectName: "card" + index
                selectedParent: panel.selectedParent
                unSelectedParent: hand
                cardInfo: panel.cardInfo
                playBox: panel.playBox
                waypoint: panel.waypoint
                backdrop: panel.backdrop
                flightTarget: panel.flightTarget
            }
        }
    }

    // The dice button: a carved die in a gold ring, lit while the roll is offered.
    Item {
        id: diceButton

        property bool interactable: false
        // The turn-start shimmer's place across the die (0 to 1).
        property real shine: 0
        signal clicked
        // A tap while the roll is not offered.
        signal unavailable
        // A press on the button (true) and its end (false), lit or not.
        signal held(bool down)

        x: panel.width - 230
        y: 96
        width: 190
        height: 190
        Rectangle {
            id: diceLight

            anchors.fill: parent
            anchors.margins: -14
            radius: width / 2
            color: "transparent"
            border.color: Theme.saffronLight
            border.width: 10
            visible: false
        }
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.ink
            Rectangle {
                anchors.fill: parent
                anchors.margins: 6
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.goldLight }
                    GradientStop { position: 1; color: Theme.goldDark }
                }
            }
        }
        Rectangle {
            id: dieFace

            anchors.centerIn: parent
            anchors.verticalCenterOffset: touch.pressed && diceButton.interactable ? 5 : 0
            width: 112
            height: 112
            radius: 24
            rotation: -8
            color: diceButton.interactable ? Theme.white : Theme.ashLight
            border.color: Theme.ink
            border.width: 5
            Repeater {
                model: [[0.25, 0.25], [0.75, 0.25], [0.5, 0.5], [0.25, 0.75], [0.75, 0.75]]
                Rectangle {
                    required property var modelData

                    x: modelData[0] * dieFace.width - 11
                    y: modelData[1] * dieFace.height - 11
                    width: 22
                    height: 22
                    radius: 11
                    color: diceButton.interactable ? Theme.maroon : Theme.ash
                }
            }
            ShineSweep {
                anchors.margins: 5
                location: diceButton.shine
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 186
            text: "ROLL"
            font: "display"
            size: 34
            color: diceButton.interactable ? Theme.goldLight : Theme.ashLight
            outline: true
        }
        TouchArea {
            id: touch

            control: diceButton
            onClicked: {
                if (live)
                    diceButton.clicked();
                else if (Theme.groupsAllow(diceButton))
                    diceButton.unavailable();
            }
            onPressed: diceButton.held(true)
            onReleased: diceButton.held(false)
            onCanceled: diceButton.held(false)
        }
        // The 'not now' sign that a tap on the greyed dice raises off it: a struck-through ring on a white
        // disc, in the lacquer's maroon. It rests hidden over the die.
        Item {
            id: unavailableImage

            objectName: "unavailableImage"
            x: (parent.width - width) / 2
            y: 30
            width: 104
            height: 104
            opacity: 0
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.white
                border.color: Theme.ink
                border.width: 6
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: 14
                radius: width / 2
                color: "transparent"
                border.color: Theme.maroon
                border.width: 12
            }
            Rectangle {
                anchors.centerIn: parent
                width: parent.width - 34
                height: 12
                radius: 6
                rotation: -45
                color: Theme.maroon
            }
        }
    }

    Item {
        id: avatarButton

        property bool interactable: false
        signal clicked

        visible: false
    }
    // Above the portrait, its tail pointing down at it.
    SpeechBubble {
        id: dialogueBox

        objectName: "yourBubble"
        x: 30
        y: -height - 30
        tailX: 96
        lineSize: Qt.size(520, 110)
        captureSize: Qt.size(560, 150)
    }
    // The fork prompt's choice of this castle.
    Item {
        id: directionButton

        property bool interactable: true
        // The castle to raid, or on a board whose arms split the way to one castle, the arm to take.
        property string text: "Raid here"
        signal clicked

        x: 20
        y: -120
        width: 300
        height: 120
        Rectangle {
            anchors.fill: parent
            radius: 60
            color: Theme.ink
            Rectangle {
                anchors.fill: parent
                anchors.margins: 6
                radius: 54
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.peacockLight }
                    GradientStop { position: 1; color: Theme.peacockDark }
                }
                border.color: Theme.gold
                border.width: 5
            }
        }
        Label {
            anchors.centerIn: parent
            text: directionButton.text
            font: "display"
            size: 44
            color: Theme.white
            outline: true
        }
        TouchArea {
            control: directionButton
            onClicked: if (live) directionButton.clicked()
        }
    }
}
