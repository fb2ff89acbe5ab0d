import QtQuick
import Tolvane
import Tolvane.Engine

// The offer of a timed challenge: the climb on one face, the rules on the other, and the start.
Item {
    id: popup

    property string challengeKind
    property string title
    // The picture and line of the climb's face, and the rules on the other.
    property string art
    property string motto
    property string rules

    anchors.fill: parent
    z: 900

    Behaviour {
        kind: "ChallengeStartPopup"
        property string challengeKind: popup.challengeKind
    }

    // The dimmed map behind the offer, which fades in a moment after it opens.
    Rectangle {
        id: deselectButton

        objectName: "challengeStartBackdrop"
        anchors.fill: parent
        color: "#99000000"
        opacity: 0

        MouseArea {
            anchors.fill: parent
        }
    }
    Item {
        id: card

        anchors.centerIn: parent
        width: 900
        height: 1300

        Panel {
            id: panel

            anchors.fill: parent
            style: "parchment"
            title: popup.title

            // Both faces, under a shine that sweeps across them now and then.
            Effects {
                id: face

                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width
                height: 620

                Item {
                    id: challengePreviewImage

                    anchors.fill: parent

                    Picture {
                        anchors.centerIn: parent
                        width: 620
                        height: 620
                        source: "art/shell/shine_rays"
                        opacity: 0.6
                    }
                    Picture {
                        anchors.centerIn: parent
                        width: 300
                        height: 300
                        source: popup.art
                    }
                    Picture {
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 40
                        width: 200
                        height: 200
                        source: "art/liveops/chest_closed"
                    }
                    Label {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 40
                        text: popup.motto
                        font: "display"
                        size: "body"
                        color: Theme.maroon
                    }
                }
                Item {
                    id: blackBoardImage

                    anchors.fill: parent
                    visible: false

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 20
                        radius: 24
                        color: Theme.indigo
                        border.color: Theme.goldDark
                        border.width: 8
                    }
                    Label {
                        id: blackBoardText

                        anchors.fill: parent
                        anchors.margins: 60
                        text: popup.rules
                        size: "body"
                        color: Theme.white
                    }
                }
            }
            KitButton {
                id: switchBtn

                objectName: "challengeSwitch"
                anchors.top: face.bottom
                anchors.topMargin: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter
                style: "icon"
                icon: "art/ui/icons/info"
            }
            KitButton {
                id: startBtn

                objectName: "challengeStart"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                width: 460
                height: Theme.buttonHeight
                label: "Start"
            }
        }
        KitButton {
            id: bgBackBtn

            objectName: "challengeStartClose"
            x: parent.width - width / 2 - 20
            y: -height / 2 + 20
            style: "icon"
            icon: "art/ui/icons/close"
        }
    }
}
