import QtQuick
import Tolvane

// One puzzle's tile in the list: its number and title over its picture in a gold frame, and what the
// player must do next (win battles, finish the one before) or how far it has come.
Item {
    id: tile

    property string picture
    property bool locked: true
    property bool finished: false

    width: 960
    height: 620

    // A lacquered plaque in the kit's gold frame; a puzzle under way breathes a saffron glow round it.
    Panel {
        anchors.fill: parent
        style: "lacquer"
    }
    Rectangle {
        id: borderGlow

        anchors.fill: parent
        anchors.margins: -6
        radius: 40
        color: "transparent"
        border.color: tile.finished ? Theme.gold : Theme.saffron
        border.width: 12
        visible: !tile.locked
    }
    // The picture is the tile's button: it dips under the finger and sounds.
    Item {
        id: tileButton

        signal clicked

        x: 80
        y: 80
        width: 370
        height: 370
        scale: press.pressed ? 0.96 : 1
        Behavior on scale {
            NumberAnimation {
                duration: 80
            }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -8
            radius: 12
            color: Theme.ink
        }
        Picture {
            anchors.fill: parent
            source: tile.picture
        }
        MouseArea {
            id: press

            anchors.fill: parent
            onClicked: {
                Theme.playSound(Theme.tapSound);
                tileButton.clicked();
            }
        }
    }
    Rectangle {
        x: tileButton.x
        y: tileButton.y
        width: tileButton.width
        height: tileButton.height
        radius: 20
        color: "#2A1608"
        opacity: tile.locked ? 0.55 : 0
    }
    Picture {
        id: statusImage

        x: tileButton.x + (tileButton.width - width) / 2
        y: tileButton.y + (tileButton.height - height) / 2
        width: 120
        height: 120
        source: tile.finished ? "art/story/stamp" : "art/ui/icons/lock"
        visible: tile.locked || tile.finished
    }
    Label {
        id: puzzleIndexText

        x: 480
        y: 56
        width: 120
        height: 100
        font: "display"
        size: "title"
        color: Theme.gold
        outline: true
    }
    Label {
        id: titleText

        // Ends clear of the frame's corner rosette.
        x: 600
        y: 56
        width: 260
        height: 100
        font: "display"
        size: "heading"
        color: Theme.parchment
        outline: true
        fit: true
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        id: piecesProgressText

        x: 480
        y: 170
        width: 450
        height: 70
        color: Theme.parchment
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        id: unlockProgressText

        x: 480
        y: 240
        width: 450
        height: 70
        color: Theme.parchment
        horizontalAlignment: Text.AlignLeft
    }
    // What the player must do next, on one line under the picture, inside the frame's beads and clear of its
    // lotus corner and of the swords button. Its run of spaces is the place of an icon (swords for wins, a
    // piece for the puzzle before), set after the words that come first.
    Label {
        id: unlockText

        x: 110
        y: 466
        width: 570
        height: 90
        color: Theme.goldLight
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.NoWrap
        fit: true
    }
    TextMetrics {
        id: beforeGap

        font.family: Theme.textFamily
        font.weight: Theme.textWeight
        font.pixelSize: unlockText.pixelSize
        text: unlockText.text.split(/ {4,}/)[0].replace(/<[^>]*>/g, "")
    }
    TextMetrics {
        id: wholeLine

        font: beforeGap.font
        text: unlockText.text.replace(/<[^>]*>/g, "")
    }
    Picture {
        id: unlockImage

        readonly property real shrink: Math.min(1, unlockText.width / Math.max(1, wholeLine.advanceWidth))

        x: unlockText.x + beforeGap.advanceWidth * shrink + 14
        anchors.verticalCenter: unlockText.verticalCenter
        width: 56
        height: 56
        source: "art/jigsaw/swords"
        visible: unlockText.visible && unlockText.text.length > 0
    }
    // Off to the battles that unlock the puzzle.
    KitButton {
        id: buttonSword

        x: parent.width - width - 110
        y: parent.height - height - 70
        width: 150
        height: 150
        style: "icon"
        icon: "art/jigsaw/swords"
        visible: false
    }
    Label {
        x: 480
        y: 330
        width: 450
        height: 120
        size: "small"
        color: Theme.parchment
        horizontalAlignment: Text.AlignLeft
        text: tile.finished ? "Solved! Tap to look again" : tile.locked ? "" : "Tap the picture to play"
    }
}
