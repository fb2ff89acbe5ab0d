import QtQuick
import Tolvane
import Tolvane.Engine

// The reward chest: the storyteller's line at the top, the chest in the middle dealing its cards, and a tap
// anywhere to go on once the cards are out.
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "RewardScreen"
        property string screenName: "Reward"
        property list<Item> screenCanvasGroup: [root]
        property var dialogues: ["A battle fought is a lesson learned. Here is something for the road ahead.", "Fortune favours the bold. Take your spoils!", "A fine battle, warrior. The chest is yours.", "Gold for the brave, gifts for the clever.", "The castle's treasure grows lighter, your purse heavier!"]
        property real vuvuvavShineDuration: 7.5
    }

    Rectangle {
        id: background

        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.indigo
            }
            GradientStop {
                position: 1
                color: "#3A1230"
            }
        }
        Picture {
            anchors.centerIn: parent
            width: parent.width * 1.2
            height: width
            source: "art/ui/mandala"
            opacity: 0.12
        }
    }

    Item {
        id: narrator

        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        width: 980
        height: 420

        Picture {
            id: vuvuvavShine

            x: -40
            y: -20
            width: 420
            height: 420
            source: "art/shell/shine_rays"
            opacity: 0.8
        }
        Picture {
            x: 90
            y: 90
            width: 160
            height: 176
            source: "art/shell/maker_lantern"
        }
        Panel {
            x: 310
            y: 30
            width: 660
            height: 340
            style: "parchment"
            padding: 64

            Label {
                id: dialogueText

                anchors.fill: parent
                anchors.topMargin: 16
                anchors.bottomMargin: 16
                text: ""
                size: "body"
                fit: true
            }
        }
    }

    Item {
        id: chestArea

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 260
        width: 0
        height: 0

        Behaviour {
            kind: "LootManager"
            // Far enough to fan four cards clear of the chest, near enough that the outer ones and their
            // names stay inside the narrowest phone.
            property real moveAmt: 440
            property real moveAngle: 40
        }

        Group {
            id: rewardsCanvas

            Item {
                id: rewards
            }
        }
        Item {
            id: chest

            Picture {
                id: chestImage

                x: -240
                y: -150
                width: 480
                height: 408
                source: "art/liveops/chest_closed"
            }
            Burst {
                id: crackerVFX1

                x: -500
                y: -700
                width: 1000
                height: 900
                kind: "confetti"
                count: 60
            }
            Burst {
                id: crackerVFX2

                x: -300
                y: -500
                width: 600
                height: 600
                kind: "coins"
                count: 24
            }
        }
    }

    Label {
        id: message

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 180
        text: "Tap to continue"
        font: "display"
        size: "heading"
        color: Theme.gold
        outline: true
    }

    ScreenTap {
        id: bgButton

        objectName: "rewardContinue"
        anchors.fill: parent
    }
}
