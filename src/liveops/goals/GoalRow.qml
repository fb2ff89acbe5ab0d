import QtQuick
import Tolvane
import Tolvane.Engine

// One goal on a tablet: its emblem, title and task, a bar of progress, and on the right the chest that
// claims it (locked, waiting with a glow and a mark, or open and stamped) or the play button of an
// advertisement mission.
Item {
    id: row

    property string icon
    property string title
    property string description
    property real progress: 0
    property string state: "locked"  // "locked", "unclaimed" or "claimed"
    // The screen's shine, shared by its rows; none on a screen without one.
    property var shineSource: null
    readonly property bool waiting: state === "unclaimed"

    // A sideways swipe over the row: -1 to the left, 1 to the right. Upward drags scroll the list instead.
    signal swiped(int direction)

    width: 880
    height: 380

    Behaviour {
        kind: "GoalRow"
    }

    Rectangle {
        anchors.fill: frame
        anchors.margins: 10
        radius: 40
        color: Theme.gold
        opacity: row.waiting ? glow.value : 0

        QtObject {
            id: glow

            property real value: 0.65
        }
        SequentialAnimation on opacity {
            running: row.waiting
            loops: Animation.Infinite
            NumberAnimation {
                to: 0.65
                duration: 750
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                to: 0.15
                duration: 750
                easing.type: Easing.InOutSine
            }
        }
    }
    Panel {
        id: frame

        anchors.fill: parent
        style: "parchment"
        padding: 44

        MouseArea {
            property point start

            anchors.fill: parent
            preventStealing: false
            onPressed: mouse => start = Qt.point(mouse.x, mouse.y)
            onReleased: mouse => {
                const dx = mouse.x - start.x;
                if (Math.abs(dx) > 120 && Math.abs(mouse.y - start.y) < 80)
                    row.swiped(dx < 0 ? -1 : 1);
            }
        }

        Picture {
            id: emblem

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 170
            height: 170
            source: row.icon
            preserveAspect: true
            opacity: row.state === "claimed" ? 0.7 : 1
        }
        Column {
            anchors.left: emblem.right
            anchors.leftMargin: Theme.gap
            anchors.right: chestArea.left
            anchors.rightMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Label {
                width: parent.width
                text: row.title
                font: "display"
                size: "body"
                color: Theme.maroon
                horizontalAlignment: Text.AlignLeft
                fit: true
                wrapMode: Text.NoWrap
            }
            Label {
                width: parent.width
                text: row.description
                size: "small"
                horizontalAlignment: Text.AlignLeft
                maximumLineCount: 3
            }
            Item {
                width: parent.width
                height: 40

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Theme.inkSoft
                    border.color: Theme.ink
                    border.width: 4
                }
                Rectangle {
                    x: 5
                    y: 5
                    height: parent.height - 10
                    width: Math.max(height, (parent.width - 10) * row.progress)
                    visible: row.progress > 0
                    radius: height / 2
                    color: row.progress >= 1 ? Theme.leaf : Theme.saffron
                }
            }
        }
        Item {
            id: chestArea

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 190
            height: 190

            Item {
                id: lootChest

                width: parent.width
                height: parent.height

                Picture {
                    anchors.fill: parent
                    source: row.state === "claimed" ? "art/liveops/chest_open" : "art/liveops/chest_closed"
                    preserveAspect: true
                    // A chest not yet earned stands whole, in grey wood, under its lock.
                    grey: row.state === "locked" ? 0.85 : 0
                }
                Picture {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: 70
                    height: 70
                    source: "art/ui/icons/lock"
                    visible: row.state === "locked"
                }
                Picture {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    width: 70
                    height: 70
                    source: "art/shell/exclaim"
                    visible: row.waiting
                }
                Label {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 50
                    visible: row.state === "claimed"
                    rotation: -12
                    text: "CLAIMED"
                    font: "display"
                    size: "small"
                    color: Theme.leaf
                    outline: true
                    outlineColor: Theme.white
                }
            }
            KitButton {
                id: rewardButton

                anchors.fill: parent
                style: "icon"
                opacity: 0.01
            }
            // The sweep of light that the screen runs over every advertisement row at once.
            Effects {
                anchors.fill: parent
                shineLocation: row.shineSource ? row.shineSource.shineLocation : 0
                shineWidth: 0.2

                KitButton {
                    id: adPlayButton

                    // Placed, not anchored, so that it can bob.
                    x: (parent.width - width) / 2
                    y: (parent.height - height) / 2
                    width: 170
                    height: 150
                    style: "secondary"
                    icon: "art/ui/icons/play"
                    visible: false
                }
            }
        }
    }
}
