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
        property var defaultPos: [330, -250]
        property var defaultPosDice: [404, -1090]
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
        height: 620

        Picture {
            id: vuvuvavShine

            anchors.centerIn: dialogueCanvasGroup
            width: 1100
            height: 1100
            source: "art/shell/shine_rays"
            // Unseen until a tip's dialogue fades in: decoded beside the frames of the screen's opening.
            asynchronous: true
            opacity: dialogueCanvasGroup.opacity * 0.55
        }
        Group {
            id: dialogueCanvasGroup

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: 1000
            height: 580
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

                x: 320
                y: 76
                width: 590
                height: 290
                size: "heading"
                color: Theme.ink
                fit: true
                text: ""
            }
            // The auto-close bar drains from full to empty.
            Item {
                id: timerSlider

                property real value: 8
                property real from: 0
                property real to: 8
                property bool interactable: false

                x: 330
                y: 426
                width: 180
                height: 28
                visible: false
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.parchmentDark
                    border.color: Theme.ink
                    border.width: 3
                }
                Rectangle {
                    x: 4
                    y: 4
                    height: parent.height - 8
                    width: (parent.width - 8) * Math.max(0, Math.min(1, (timerSlider.value - timerSlider.from) / (timerSlider.to - timerSlider.from)))
                    radius: height / 2
                    color: Theme.saffron
                }
            }
            KitButton {
                id: continueButton

                // Inside the frame's beads, clear of its lotus corner.
                x: 540
                y: 380
                width: 360
                height: 120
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
