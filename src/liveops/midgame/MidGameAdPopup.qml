import QtQuick
import Tolvane
import Tolvane.Engine

// A break in the battle: the storyteller's lamp under a turning ray, one of its lines, and two ways on,
// both through a short advertisement.
Item {
    id: popup

    anchors.fill: parent

    Behaviour {
        kind: "MidGameAdPopup"
        property string screenName: "MidGameAdpopup"
        property Item popupRoot: card
        property var vuvuvavDialogues: [
            "The drums rest for a breath. Even heroes drink water between charges.",
            "A messenger rides in with news from the far camps. Hear him, then ride on!",
            "The dice are cooling in the tray. A moment, and the battle roars again.",
            "The bards are tuning their strings for the song of your victory."]
    }

    Group {
        id: card

        width: parent.width
        height: parent.height

        Panel {
            id: panel

            anchors.centerIn: parent
            width: 900
            height: 1120
            style: "parchment"
            title: "A Short Rest"

            Item {
                id: emblem

                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 380
                height: 380

                Picture {
                    id: shineRect

                    anchors.centerIn: parent
                    width: 460
                    height: 460
                    source: "art/shell/shine_rays"
                    RotationAnimator on rotation {
                        from: 0
                        to: -360
                        duration: 15000
                        loops: Animation.Infinite
                    }
                }
                // The storyteller's lamp, under a sweep of light again and again.
                Effects {
                    id: tipShine

                    anchors.centerIn: parent
                    width: 200
                    height: 220

                    Picture {
                        anchors.fill: parent
                        source: "art/shell/maker_lantern"
                    }
                }
            }
            Label {
                id: dialogueText

                anchors.top: emblem.bottom
                anchors.topMargin: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - 40
                text: ""
                size: "body"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                spacing: Theme.gap

                KitButton {
                    id: contiuButton2

                    objectName: "midGameLater"
                    width: 330
                    height: Theme.buttonHeight
                    style: "secondary"
                    label: "Go on"
                    labelSize: "body"
                }
                KitButton {
                    id: continueButton

                    objectName: "midGameContinue"
                    width: 330
                    height: Theme.buttonHeight
                    icon: "art/ui/icons/play"
                    label: "Continue"
                    labelSize: "body"
                }
            }
        }
    }
}
