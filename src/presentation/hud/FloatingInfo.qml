pragma ComponentBehavior: Bound

import QtQuick
import Tolvane

// A word, a step count or a card's emblem that rises over a warrior for a moment ("SAFE", "CAPTURE", "+3").
// The words are set in the display face, gold (step counts in parchment) in a broad ink rim over a dark
// drop, so that they read over every arena by day and by night; an emblem sits in a gold-rimmed medallion.
Item {
    id: info

    // "info" for a word, "step" for a step count, "icon" for an emblem.
    property string kind: "info"
    property string text
    property string icon

    readonly property bool isIcon: kind === "icon"
    readonly property color face: kind === "step" ? Theme.parchment : Theme.gold
    readonly property int textSize: kind === "step" ? 64 : 58

    width: isIcon ? 150 : Math.max(120, word.implicitWidth + 36)
    height: isIcon ? 150 : Math.max(84, word.implicitHeight + 20)
    opacity: 0
    enabled: false

    // A broad ink rim round the word, and a drop a little below it: copies of the word set in ink about it.
    Repeater {
        model: [[0, 7], [-4, 0], [4, 0], [0, -4], [0, 4], [-3, -3], [3, -3], [-3, 3], [3, 3]]
        Label {
            required property var modelData

            anchors.centerIn: parent
            anchors.horizontalCenterOffset: modelData[0]
            anchors.verticalCenterOffset: modelData[1]
            visible: !info.isIcon
            text: info.text
            font: "display"
            size: info.textSize
            color: Theme.ink
            outline: true
            wrapMode: Text.NoWrap
            opacity: modelData[1] === 7 ? 0.6 : 1
        }
    }
    Label {
        id: word

        objectName: "infoText"
        anchors.centerIn: parent
        visible: !info.isIcon
        text: info.text
        font: "display"
        size: info.textSize
        color: info.face
        outline: true
        wrapMode: Text.NoWrap
    }

    Rectangle {
        anchors.fill: parent
        visible: info.isIcon
        radius: width / 2
        color: Theme.ink
        Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.parchment }
                GradientStop { position: 1; color: Theme.parchmentDark }
            }
            border.color: Theme.gold
            border.width: 6
        }
        Picture {
            objectName: "infoImage"
            anchors.centerIn: parent
            width: 100
            height: 100
            source: info.icon
        }
    }
}
