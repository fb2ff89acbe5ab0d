import QtQuick
import Tolvane

// What both challenge screens show: the title arch and way back, the goal, the clock of the run, the stair
// with the climber, and the climber's speech bubble; lightning for a broken run.
Item {
    id: stage

    property string title
    property alias stair: stair
    property alias moveIcon: moveIcon
    property alias profileImage: profileImage
    property alias challengeTimeText: challengeTimeText
    property alias description: description
    property alias dialogueText: dialogueText
    property alias lightning: lightning
    property alias backBtn: backdrop.backButton

    anchors.fill: parent

    GoalBackdrop {
        id: backdrop

        title: stage.title
    }
    Label {
        id: description

        anchors.horizontalCenter: parent.horizontalCenter
        y: 290
        width: parent.width - 120
        text: ""
        font: "display"
        size: "heading"
        color: Theme.gold
        outline: true
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 400
        spacing: Theme.gapSmall

        Picture {
            width: 90
            height: 90
            source: "art/liveops/rewind"
        }
        Label {
            id: challengeTimeText

            anchors.verticalCenter: parent.verticalCenter
            text: "00:00:00"
            font: "display"
            size: "title"
            color: Theme.white
            outline: true
        }
    }
    ChallengeStair {
        id: stair

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 80
        anchors.rightMargin: 80
        y: 520
        height: parent.height - 600
    }
    Item {
        id: moveIcon

        width: 170
        height: 170
        x: 0
        y: 0

        Picture {
            anchors.fill: parent
            source: "art/liveops/achievement_warrior"
            visible: profileImage.source == ""
        }
        // The player's own face climbs the stair.
        Rectangle {
            anchors.fill: parent
            anchors.margins: 8
            radius: width / 2
            color: Theme.parchment
            border.color: Theme.gold
            border.width: 8
            visible: profileImage.source != ""
            Picture {
                id: profileImage

                anchors.fill: parent
                anchors.margins: 12
                preserveAspect: true
            }
        }
        Item {
            anchors.bottom: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            height: 150

            Rectangle {
                anchors.fill: parent
                radius: 30
                color: Theme.parchment
                border.color: Theme.ink
                border.width: 5
            }
            Label {
                id: dialogueText

                anchors.fill: parent
                anchors.margins: 12
                text: ""
                size: "small"
            }
        }
    }
    Picture {
        id: lightning

        anchors.horizontalCenter: moveIcon.horizontalCenter
        anchors.bottom: moveIcon.verticalCenter
        width: 260
        height: 520
        source: "art/liveops/lightning"
        visible: false
    }
}
