import QtQuick
import Tolvane
import Tolvane.Engine

// One reward card of the chest: a turning shine behind a framed icon, the amount and the kind's name.
Item {
    id: card

    width: 300
    height: 380
    x: -width / 2
    y: -height / 2

    Behaviour {
        kind: "RewardTemplate"
        property real shineAnimDuration: 4
    }

    Picture {
        id: shineImage

        anchors.centerIn: frame
        width: 620
        height: 620
        source: "art/shell/shine_rays"
    }
    Rectangle {
        id: frame

        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: 280
        height: 300
        radius: 28
        color: Theme.parchment
        border.color: Theme.gold
        border.width: 10

        Rectangle {
            anchors.fill: parent
            anchors.margins: 16
            radius: 18
            color: "transparent"
            border.color: Theme.ink
            border.width: 3
        }
        Picture {
            id: iconSecondaryImage

            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 30
            anchors.verticalCenterOffset: -20
            width: 150
            height: 150
            source: "art/ui/sparkle"
            visible: false
        }
        Picture {
            id: iconImage

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -30
            width: 170
            height: 170
            preserveAspect: true
            opacity: 0
        }
        Label {
            id: rewardAmt

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 14
            text: "x0"
            font: "display"
            size: "number"
            color: Theme.maroon
        }
    }
    Label {
        id: rewardTitle

        objectName: "rewardTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: frame.bottom
        anchors.topMargin: 10
        // One line no wider than the card: a long name ("Battle Re-wind") shrinks rather than running into the
        // next card's.
        width: frame.width
        height: Theme.textSize("body") * 1.6
        wrapMode: Text.NoWrap
        fit: true
        text: ""
        font: "display"
        size: "body"
        color: Theme.gold
        outline: true
    }
}
