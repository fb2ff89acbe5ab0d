import QtQuick
import Tolvane
import Tolvane.Engine

// The sage who talks the player through the tutorial match: his portrait and line in a lacquered box that
// fills as he speaks, a finger on what to touch next, and a tint over the board.
Item {
    id: view

    anchors.fill: parent

    Behaviour {
        kind: "FTUEDialogueView"
        property string dialogueHolder: "tutorials/narrator_lines.json"
        property var defaultPos: [300, -250]
        property var centerBoxDefaultPos: [300, -250]
        property var fingerOnDicePos: [404, -1090]
        property real fingerOnDiceRot: 0
        property real fingerScaleAinmSpeed: 0.68
        property real fingerEndScale: 1.2
        property real endSize: 1.1
        property real animDur: 1
        property Item shineMat: fingerPointer
    }

    // The tint over the board; while the sage points at a control it leaves a round window on it.
    Group {
        id: tint

        anchors.fill: parent
        opacity: 0
        blocksTouches: false
        clip: true
        Rectangle {
            anchors.fill: parent
            visible: !tintSpot.lit
            color: Theme.indigo
        }
        Item {
            id: tintSpot
            objectName: "tintSpot"

            property bool lit: false
            width: 260
            height: 260
        }
        // A ring whose hole is the window and whose rim reaches past every corner of the screen.
        Rectangle {
            readonly property real rim: 2 * Math.max(tint.width, tint.height)
            visible: tintSpot.lit
            x: tintSpot.x + tintSpot.width / 2 - width / 2
            y: tintSpot.y + tintSpot.height / 2 - height / 2
            width: Math.max(tintSpot.width, tintSpot.height) + 2 * rim
            height: width
            radius: width / 2
            color: "transparent"
            border.width: rim
            border.color: Theme.indigo
        }
    }

    Item {
        id: boxArea

        width: parent.width
        height: 560
        y: 180

        Group {
            id: _dialogueBoxCanvas

            anchors.horizontalCenter: parent.horizontalCenter
            width: 1020
            height: 540
            blocksTouches: false

            Panel {
                id: _dialogueBox

                anchors.fill: parent
                padding: 30
                style: "lacquer"
            }
            Picture {
                id: _narratorFace

                x: 40
                anchors.verticalCenter: parent.verticalCenter
                width: 260
                height: 260
                source: "art/tutorials/narrator"
            }
            Label {
                id: _dialogueText

                x: 330
                y: 50
                width: 640
                height: 330
                size: "body"
                color: Theme.parchment
                horizontalAlignment: Text.AlignLeft
                text: ""
            }
            Picture {
                id: _dialogueFill

                x: 330
                y: 400
                width: 340
                height: 24
                source: "art/ui/pill"
                preserveAspect: false
                fillMethod: "horizontal"
                fillAmount: 0
                color: Theme.saffron
            }
            KitButton {
                id: _continueDialogueButton
                objectName: "narratorContinue"
                x: 700
                y: 380
                width: 280
                height: 120
                label: "Continue"
            }
        }
    }

    KitButton {
        id: _continueButton
        objectName: "narratorNextMove"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 180
        width: 420
        height: 140
        label: "Next move"
    }
    Label {
        id: tapToContinueText

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 300
        width: 700
        height: 100
        size: "heading"
        color: Theme.gold
        outline: true
        text: "Tap to continue"
    }
    Effects {
        id: fingerPointer

        width: 160
        height: 200
        x: parent.width / 2 - 80
        y: parent.height / 2 - 100
        Picture {
            anchors.fill: parent
            source: "art/story/finger"
        }
    }
    // The developer key I.
    Item {
        id: keyI

        property bool interactable: true
        signal clicked

        focus: true
        Keys.onPressed: event => {
            if (event.key === Qt.Key_I)
                keyI.clicked();
        }
    }
}
