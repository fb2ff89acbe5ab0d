import QtQuick
import Tolvane
import Tolvane.Engine

// An opponent's panel at the top of the match: portrait and turn timer, name, progress towards the raid,
// the card-count slot, the rank once it has finished, a speech bubble, and the target button that a card
// aimed at this opponent lights.
Item {
    id: panel

    width: 500
    height: 230

    // Where the speech bubble stands under the panel, and where its tail meets it.
    property real bubbleX: 160
    property real bubbleTailX: 50

    Behaviour {
        kind: "PlayerUI"
        property real fadeValue: 0.55
        property Item avatarImage: avatarFrame.portrait
        property Item dialogueText: dialogueBox.label
        property Item countryFlagImage: avatarFrame.flag
        property var positiveDialogues: ["Ha! Back you go!", "Too slow!", "Mine!"]
        property var negativeDialogues: ["Ouch!", "Lucky throw!", "I'll be back!"]
    }

    // The glow of the opponent whose turn it is.
    Group {
        id: turnBorder

        anchors.fill: parent
        anchors.margins: -10
        alpha: 0
        Rectangle {
            anchors.fill: parent
            radius: 44
            color: "transparent"
            border.color: Theme.saffronLight
            border.width: 8
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 36
        color: Theme.ink
        Rectangle {
            anchors.fill: parent
            anchors.margins: 5
            radius: 32
            color: Theme.goldDark
            Rectangle {
                anchors.fill: parent
                anchors.margins: 5
                radius: 28
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.indigoLight }
                    GradientStop { position: 1; color: Theme.indigo }
                }
            }
        }
    }
    Group {
        id: details

        anchors.fill: parent

        AvatarFrame {
            id: avatarFrame

            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 170
            height: 170
        }
        Label {
            id: playerName

            x: 206
            y: 26
            width: 150
            height: 60
            text: "Opponent"
            font: "display"
            size: 40
            fit: true
            wrapMode: Text.NoWrap
            maximumLineCount: 1
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            color: Theme.goldLight
            outline: true
        }
        Item {
            id: progressCanvas

            x: 206
            y: 104
            width: 150
            height: 90
            Picture {
                anchors.verticalCenter: parent.verticalCenter
                width: 54
                height: 54
                source: "art/ui/icons/star"
            }
            Label {
                id: progressText

                x: 62
                anchors.verticalCenter: parent.verticalCenter
                // One line that shrinks to fit: "136/240" as well as "6/75".
                width: parent.width - x
                height: 60
                text: "0/0"
                font: "display"
                size: 40
                fit: true
                wrapMode: Text.NoWrap
                maximumLineCount: 1
                horizontalAlignment: Text.AlignLeft
                color: Theme.parchment
                outline: true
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

        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 194
        height: 194
        TimerRing {
            id: timerFill

            anchors.fill: parent
        }
    }
    // The card-count slot inside the panel's right edge, clear of its gold rim.
    CardSlot {
        id: botCard

        x: 362
        y: 30
        width: 180
        height: 252
        scale: 0.68
        transformOrigin: Item.TopLeft
        cardBack: true
    }
    Group {
        id: rankBadge

        x: 372
        anchors.verticalCenter: parent.verticalCenter
        width: 112
        height: 112
        // The plain disc with the place written on it, for a place that has no medal of its own.
        Rectangle {
            anchors.fill: parent
            visible: rankText.visible
            radius: width / 2
            color: Theme.ink
            Rectangle {
                anchors.fill: parent
                anchors.margins: 6
                radius: width / 2
                color: Theme.gold
            }
        }
        Label {
            id: rankText

            anchors.centerIn: parent
            text: "3rd"
            font: "display"
            size: 40
            color: Theme.maroon
        }
        // The medal of the first and second places, over the disc.
        Picture {
            id: rankImage

            anchors.centerIn: parent
            width: 140
            height: 140
            visible: false
        }
    }
    Item {
        id: avatarButton

        property bool interactable: true
        signal clicked

        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 170
        height: 170
        Rectangle {
            anchors.fill: parent
            anchors.margins: -10
            radius: width / 2
            color: "transparent"
            border.color: Theme.saffronLight
            border.width: 8
        }
        TouchArea {
            control: avatarButton
            onClicked: if (live) avatarButton.clicked()
        }
    }
    SelectionArrow {
        id: targetArrow

        x: 45
        y: 240
        rotation: 180
        markRotation: 180
        interactable: false
    }
    // Below the panel, its tail pointing up at it, clear of the menu and camera buttons at the screen's
    // edges and of the other opponent's bubble.
    SpeechBubble {
        id: dialogueBox

        objectName: "dialogueBox"
        x: panel.bubbleX
        y: 262
        tailUp: true
        tailX: panel.bubbleTailX
        lineSize: Qt.size(340, 110)
        captureSize: Qt.size(360, 140)
    }
    // The fork prompt's choice of this castle, below the row of the menu and camera buttons, which would
    // otherwise cover its ends.
    Item {
        id: directionButton

        property bool interactable: true
        // The castle to raid, or on a board whose arms split the way to one castle, the arm to take.
        property string text: "Raid here"
        signal clicked

        x: 100
        y: 400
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
