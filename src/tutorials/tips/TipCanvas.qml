import QtQuick
import Tolvane
import Tolvane.Engine

// The tip canvas over a match, the arena map or the story book: the sage's word in a parchment box over a
// dimming tint, a pulsing finger, a continue button and the bar of the auto-close. A tap on the tint goes on
// as continue does.
Group {
    id: ftueCanvasGroup

    anchors.fill: parent
    interactable: false
    blocksTouches: false

    Behaviour {
        kind: "FtueCanvasController"
        property var defaultPos: [300, -120]
        property var defaultPosDice: [340, -760]
        property real vuvuvavShineDuration: 7.5
        property string audioClip: "sound/story/dialogue"
    }

    Group {
        id: tintImage

        anchors.fill: parent
        opacity: 0
        blocksTouches: false
        Rectangle {
            anchors.fill: parent
            color: Theme.indigo
        }
        Item {
            id: screenButton

            property bool interactable: true
            signal clicked

            anchors.fill: parent
            visible: false
            MouseArea {
                anchors.fill: parent
                onClicked: screenButton.clicked()
            }
        }
    }

    Item {
        id: box

        width: parent.width
        height: 560

        Picture {
            id: vuvuvavShine

            anchors.centerIn: dialogueCanvasGroup
            width: 1100
            height: 1100
            source: "art/shell/shine_rays"
            opacity: dialogueCanvasGroup.opacity * 0.55
        }
        Group {
            id: dialogueCanvasGroup

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: 1000
            height: 520
            opacity: 0
            blocksTouches: false

            Panel {
                anchors.fill: parent
                padding: 40
                style: "parchment"
            }
            Picture {
                id: narrator

                x: 50
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -40
                width: 250
                height: 250
                source: "art/tutorials/narrator"
            }
            Label {
                id: dialogueText

                x: 330
                y: 70
                width: 620
                height: 270
                size: "heading"
                color: Theme.ink
                text: ""
            }
            Slider {
                id: timerSlider

                x: 330
                y: 370
                width: 300
                height: 40
                interactable: false
                from: 0
                to: 8
                value: 8
                visible: false
            }
            KitButton {
                id: continueButton

                x: 660
                y: 350
                width: 300
                height: 130
                label: "Continue"
            }
        }
    }

    Picture {
        id: fingertransform

        width: 160
        height: 200
        source: "art/story/finger"
        visible: false
    }
}
