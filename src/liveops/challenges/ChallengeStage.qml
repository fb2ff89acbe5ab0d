import QtQuick
import Tolvane

// What both challenge screens show: the title arch and way back, the goal plaque with the clock of the run
// under its sweeping shine, the stair with the climber and its waiting place, the climber's speech bubble
// (a tap on the climber or on the chest at the top shows it), and lightning for a broken run.
Item {
    id: stage

    property string title
    // The Streak's look: its chest glows in a slowly turning shine, and its ledges count the wins in a row in
    // place of the Rudid's targets.
    property bool streak: false
    property alias stair: stair
    property alias moveIcon: moveIcon
    property alias profileImage: profileImage
    property alias challengeTimeText: challengeTimeText
    property alias clockNeedle: clock.needle
    property alias shineMat: plaque
    property alias dissolveMat: dissolveMat
    property alias iconBtn: iconBtn
    property alias goldBtn: goldBtn
    property alias dialogueCanvas: dialogueCanvas
    property alias description: description
    property alias dialogueText: dialogueText
    property alias lightning: lightning
    property alias shineImage: shineImage
    property alias backBtn: backdrop.backButton

    anchors.fill: parent

    GoalBackdrop {
        id: backdrop

        title: stage.title
    }
    // The goal and the clock on a maroon plaque, which a shine sweeps across.
    Effects {
        id: plaque

        objectName: "challengePlaque"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 262
        width: parent.width - 100
        height: 250

        Rectangle {
            anchors.fill: parent
            radius: 36
            color: Theme.maroon
            border.color: Theme.gold
            border.width: 6
            Rectangle {
                anchors.fill: parent
                anchors.margins: 14
                radius: 26
                color: "transparent"
                border.color: Theme.goldDark
                border.width: 2
            }
        }
        Label {
            id: description

            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            width: parent.width - 80
            height: 76
            text: ""
            font: "display"
            size: "heading"
            color: Theme.gold
            outline: true
            fit: true
            wrapMode: Text.NoWrap
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: description.bottom
            anchors.topMargin: 4
            spacing: Theme.gapSmall

            ChallengeClock {
                id: clock

                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                id: challengeTimeText

                objectName: "challengeTime"
                anchors.verticalCenter: parent.verticalCenter
                text: "00:00:00"
                font: "display"
                size: "title"
                color: Theme.white
                outline: true
            }
        }
    }
    // Behind the chest on the top ledge (see ChallengeStair for where the chest stands).
    Picture {
        id: shineImage

        readonly property point peak: stair.ledgePoints.length > 0 ? stair.ledgePoints[stair.ledgePoints.length - 1]
                                                                   : Qt.point(0, 0)

        visible: stage.streak
        width: 460
        height: 460
        x: stair.x + peak.x - width / 2
        y: stair.y + stair.height - peak.y - 160 - height / 2
        source: "art/shell/shine_rays"
        opacity: 0.55
    }
    ChallengeStair {
        id: stair

        numbered: stage.streak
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

        // Dissolved away when the run is lost.
        Effects {
            id: dissolveMat

            anchors.fill: parent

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
        }
        Item {
            id: iconBtn

            property bool interactable: false
            signal clicked

            objectName: "challengeClimber"
            anchors.fill: parent

            TouchArea {
                control: iconBtn
                onClicked: if (live) iconBtn.clicked()
            }
        }
        Group {
            id: dialogueCanvas

            anchors.bottom: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            height: 150
            alpha: 0
            visible: false

            Rectangle {
                anchors.fill: parent
                radius: 30
                color: Theme.parchment
                border.color: Theme.ink
                border.width: 5
            }
            // The bubble's tail, pointing down at the climber.
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.bottom
                width: 34
                height: 34
                rotation: 45
                color: Theme.parchment
                border.color: Theme.ink
                border.width: 5
                z: -1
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
    // The chest at the top of the stair answers a tap with the climber's line too.
    Item {
        id: goldBtn

        property bool interactable: false
        readonly property var summit: stair.ledgePoints[stair.ledgePoints.length - 1]
        signal clicked

        objectName: "challengeChest"
        x: stair.x + (summit ? summit.x : 0) - width / 2
        y: stair.y + stair.height - (summit ? summit.y : 0) - 40 - height
        width: 220
        height: 220

        TouchArea {
            control: goldBtn
            onClicked: if (live) goldBtn.clicked()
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
