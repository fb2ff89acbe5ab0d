import QtQuick
import Tolvane

// A round feature button of the map: its icon, an alert dot while something waits to be taken, a sleeping
// "Zz" while its reward comes back, and a countdown pill beneath it.
KitButton {
    id: live

    property string timer
    property bool alert: false
    property bool sleeping: false
    property bool sleepMarkShown: true

    style: "icon"

    // A soft saffron ring that breathes while the reward is ready.
    Rectangle {
        z: -1
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -live.lip / 2
        width: parent.width + 26
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Theme.saffronLight
        border.width: 10
        visible: live.alert && !live.sleeping
        SequentialAnimation on opacity {
            running: live.alert && !live.sleeping
            loops: Animation.Infinite
            NumberAnimation {
                from: 0.2
                to: 0.9
                duration: 900
            }
            NumberAnimation {
                from: 0.9
                to: 0.2
                duration: 900
            }
        }
    }

    Rectangle {
        visible: live.alert && !live.sleeping
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -4
        width: 48
        height: 48
        radius: 24
        color: Theme.maroonLight
        border.color: Theme.white
        border.width: 4
        Label {
            anchors.centerIn: parent
            text: "!"
            font: "display"
            size: "small"
            color: Theme.white
        }
    }

    Label {
        visible: live.sleeping && live.sleepMarkShown
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: -18
        anchors.topMargin: -22
        plain: true
        text: "Zz"
        font: "display"
        size: "small"
        color: Theme.indigoLight
        outline: true
        outlineColor: Theme.white
    }

    Rectangle {
        visible: live.timer.length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: -6
        width: Math.max(parent.width + 20, timerLabel.implicitWidth + 28)
        height: 46
        radius: 23
        color: Theme.ink
        border.color: Theme.gold
        border.width: 3
        opacity: 0.92
        Label {
            id: timerLabel

            anchors.centerIn: parent
            plain: true
            text: live.timer
            size: "small"
            color: Theme.goldLight
        }
    }
}
