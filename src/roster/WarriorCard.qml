import QtQuick
import Tolvane
import Tolvane.Engine

// One warrior of the roster strip: a lacquered arch with the warrior's portrait, its name, the badge of a
// new or locked warrior, the tick of the pick, the sleeping mark of a resting warrior and its level button.
Item {
    id: card

    property bool picked: false
    property bool locked: false
    property bool resting: false
    property color tone: Theme.saffron

    width: 270
    height: 470

    Behaviour {
        kind: "WarriorModel"
        property real levelButtonAnimValue: 1.12
        property real levelButtonAnimDuration: 0.5
    }

    KitButton {
        id: button

        anchors.fill: parent
        style: "icon"
        opacity: 0.001
    }

    // The frame of the pick carries its shine.
    Effects {
        id: selectionShine

        anchors.fill: parent
        anchors.bottomMargin: 70
        shineColor: card.picked ? Theme.goldLight : "transparent"
        Rectangle {
        id: frame

        width: selectionShine.width
        height: selectionShine.height
        radius: 140
        color: card.picked ? Theme.maroon : Theme.indigoLight
        border.color: card.picked ? Theme.gold : Theme.goldDark
        border.width: card.picked ? 12 : 6
        Rectangle {
            anchors.fill: parent
            anchors.margins: 22
            radius: 120
            color: Qt.darker(card.tone, card.locked ? 3 : 1.6)
            opacity: 0.85
        }
    }
    }
    Picture {
        id: warriorImage

        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 230
        height: 230
        color: card.locked ? Theme.ash : "white"
        opacity: card.resting ? 0.6 : 1
    }
    Label {
        id: nameDisplay

        anchors.horizontalCenter: parent.horizontalCenter
        y: 282
        width: 222
        font: "display"
        size: 40
        // A long name shrinks into the card rather than past its frame.
        fit: true
        wrapMode: Text.NoWrap
        maximumLineCount: 1
        color: "white"
        outline: true
    }
    Picture {
        id: statusImage

        x: 8
        y: 8
        width: 90
        height: 90
        visible: false
    }
    Picture {
        id: tickImage

        x: card.width - 96
        y: 8
        width: 88
        height: 88
        source: "art/ui/icons/star"
        color: Theme.gold
        visible: false
    }
    Label {
        id: sleepVfx

        x: card.width - 110
        text: "Zzz"
        font: "display"
        size: 48
        color: Theme.goldLight
        outline: true
        visible: false
        SequentialAnimation on y {
            running: sleepVfx.visible
            loops: Animation.Infinite
            NumberAnimation { from: 90; to: 70; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { to: 90; duration: 900; easing.type: Easing.InOutSine }
        }
    }
    // The shine shows only while a level-up waits (the button then takes the primary look).
    Effects {
        id: levelButtonShineMat

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: levelButton.width
        height: levelButton.height
        shineColor: levelButton.style === "primary" ? Theme.goldLight : "transparent"
        KitButton {
            id: levelButton

            width: 220
            height: 120
            style: "secondary"
            labelSize: "small"
        }
    }
}
