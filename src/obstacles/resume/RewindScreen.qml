import QtQuick
import Tolvane
import Tolvane.Engine

// The rewind offer after a lost match: an hourglass under a turning glow, how far back the battle restarts,
// the rewind button with the boosters held, and the way to give up.
Item {
    id: screen

    anchors.fill: parent

    Behaviour {
        kind: "RewindScreen"
        property string screenName: "ReWind"
        property list<Item> screenCanvasGroup: [screenGroup]
        property real vuvuvavShineDuration: 7.5
    }

    Group {
        id: screenGroup

        anchors.fill: parent

        KitBackdrop {
            anchors.fill: parent
            opacity: 0.9
        }
        Panel {
            id: panel

            anchors.centerIn: parent
            width: 920
            height: 1240
            style: "parchment"

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                text: "Turn back time?"
                font: "display"
                size: "heading"
                color: Theme.maroon
            }
            Item {
                id: iconArea

                anchors.horizontalCenter: parent.horizontalCenter
                y: 140
                width: 420
                height: 420

                Picture {
                    id: vuvuvavShine

                    anchors.centerIn: parent
                    width: 480
                    height: 480
                    source: "art/shell/shine_rays"
                    opacity: 0.75
                }
                Picture {
                    id: rewindIcon

                    anchors.centerIn: parent
                    width: 250
                    height: 250
                    preserveAspect: true
                    source: "art/liveops/rewind"
                }
                Label {
                    id: reWindCount

                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 40
                    text: "x0"
                    font: "display"
                    size: "title"
                    color: Theme.maroon
                }
            }
            Label {
                id: description

                anchors.horizontalCenter: parent.horizontalCenter
                y: 590
                width: parent.width - 140
                horizontalAlignment: Text.AlignHCenter
                text: "Battle will re-start\n5 turns back"
                size: "heading"
                color: Theme.ink
            }
            Effects {
                id: shineMat

                anchors.horizontalCenter: parent.horizontalCenter
                y: 790
                width: 520
                height: Theme.buttonHeight

                KitButton {
                    id: reWind

                    objectName: "rewindButton"
                    anchors.fill: parent
                    label: "Rewind"
                    icon: "art/liveops/rewind"
                }
            }
            KitButton {
                id: giveUp

                objectName: "giveUpButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 960
                width: 420
                style: "secondary"
                label: "Give up"
            }
        }
    }
}
