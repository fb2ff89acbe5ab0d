import QtQuick
import Tolvane
import Tolvane.Engine

// One jigsaw: the title and its line, the 6 x 6 board in a gold frame, the strip of pieces still to place
// below it, the progress bar, the chest the puzzle pays and the hint that shows the whole picture.
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "JigsawGameController"
        property string screenName: "JigSawGameScreen"
        property list<Item> backControls: [backButton]
        property string goBackScreen: "JigSawLevelSelectionScreen"
        property list<Item> screenCanvasGroup: [root]
        property real hintShowDelay: 0.2
        property real hintFadeInDuration: 0.4
        property real hintActiveDuration: 4
        property real hintFadeOutDuration: 0.4
        property real hintCoolDownDuration: 6
        property real endSize: 1.04
        property real endSizeAnimDuration: 0.6
        property real xEndpos: 6
        property real xEndposAnimDuration: 1.2
        // Where the tutorial finger starts from the piece, and the time it takes to the place, per step.
        property var fingerAnimduration: [1.4, 1.3, 1.2]
    }

    KitBackdrop {
        anchors.fill: parent
    }

    // The premium edition's painted header behind the title; the other editions keep the plain bar.
    Picture {
        id: screenheaderImage

        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 760
        height: 180
        source: "art/story/title"
        visible: false
    }
    // The way back, with a shine that sweeps it once a puzzle is finished.
    Effects {
        id: backMat

        x: 40
        y: 60
        width: backButton.width
        height: backButton.height
        KitButton {
            id: backButton

            style: "icon"
            icon: "art/ui/icons/back"
        }
    }
    Label {
        id: titleText

        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        width: 680
        height: 110
        font: "display"
        size: "title"
        color: Theme.gold
        outline: true
        fit: true
    }
    Group {
        id: hintGroup

        x: parent.width - width - 40
        y: 60
        width: 150
        height: 150

        // The button's shine sweeps now and then while a hint can be had.
        Effects {
            id: hintShine

            anchors.fill: parent
            KitButton {
                id: hintButton

                anchors.fill: parent
                style: "icon"
                icon: "art/story/hint"
            }
        }
        // The hint's time: it drains while the picture shows and refills while the hint cools down.
        TimerRing {
            id: hintTimer

            anchors.fill: parent
            anchors.margins: -8
            thickness: 10
            visible: false
        }
        Label {
            id: hintCountText

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: 80
            height: 50
            size: "small"
            color: Theme.white
            outline: true
            text: "x2"
        }
    }
    Label {
        id: descriptionText

        anchors.horizontalCenter: parent.horizontalCenter
        y: 190
        width: 960
        height: 110
        size: "body"
        color: Theme.parchment
        outline: true
        maximumLineCount: 2
    }
    // The progress bar: a shine runs along it and sparks fly as it grows.
    Effects {
        id: sliderShine

        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
        width: 760
        height: 60
        Slider {
            id: progressSlider

            anchors.fill: parent
            from: 0
            to: 36
            interactable: false
        }
    }
    Burst {
        id: sliderParticles

        anchors.fill: sliderShine
        kind: "sparkles"
        count: 12
    }

    // The board: its frame, the grid of places, and the placed pieces on it.
    Rectangle {
        x: board.x - 20
        y: 360
        width: 1000
        height: 1000
        radius: 24
        color: Theme.maroon
        border.color: Theme.gold
        border.width: 10
    }
    Item {
        id: board

        x: (parent.width - width) / 2
        y: 380
        width: 960
        height: 960

        Rectangle {
            anchors.fill: parent
            color: Theme.parchment
        }
        Grid {
            anchors.fill: parent
            columns: 6
            Repeater {
                model: 36
                Rectangle {
                    required property int index

                    width: 160
                    height: 160
                    color: (index + Math.floor(index / 6)) % 2 ? "#EFDDB5" : "#F7EBCF"
                    border.color: "#D8BE8A"
                    border.width: 2
                }
            }
        }
        // The spot the tutorial asks for.
        Rectangle {
            id: hintGlow

            width: 170
            height: 170
            radius: 24
            color: Theme.saffron
            border.color: Theme.maroon
            border.width: 8
            opacity: 0
            visible: false
        }
        Picture {
            id: hintJigsawImage

            anchors.fill: parent
            opacity: 0
        }
        Item {
            id: donePieceParent

            width: parent.width
            height: parent.height
        }
        // The finished picture sways inside the board's frame.
        clip: true
        Picture {
            id: doneImage

            anchors.fill: parent
            opacity: 0
        }
    }

    // The strip of pieces still to place.
    Item {
        id: strip

        x: 0
        y: 1390
        width: parent.width
        height: 300
        clip: true

        Rectangle {
            anchors.fill: parent
            color: "#4A1E14"
            border.color: Theme.gold
            border.width: 6
        }
        Item {
            id: placeHolderRow

            x: 20
            y: 0
            width: 0
            height: 300
        }
    }
    Item {
        id: pieceInitParent

        visible: false
    }
    // Behind the waiting line: a glow that swells once when the line comes.
    Rectangle {
        id: comingSoonImageBg

        x: unlockText.x - 30
        y: unlockText.y - 20
        width: unlockText.width + 60
        height: unlockText.height + 40
        radius: 40
        color: Theme.maroon
        border.color: Theme.gold
        border.width: 4
        opacity: 0
    }
    Label {
        id: unlockText

        x: (parent.width - width) / 2
        y: 1460
        width: 940
        height: 160
        size: "body"
        color: Theme.parchment
        outline: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        visible: false

        // The words before the line's gap, the gap and the whole line, measured to set the swords in the gap.
        TextMetrics {
            id: beforeGap

            font.family: Theme.textFamily
            font.weight: Theme.textWeight
            font.pixelSize: unlockText.pixelSize
            text: unlockText.text.split(/ {4,}/)[0].replace(/<[^>]*>/g, "")
        }
        TextMetrics {
            id: gap

            font: beforeGap.font
            text: (unlockText.text.match(/ {4,}/) || [""])[0]
        }
        TextMetrics {
            id: wholeLine

            font: beforeGap.font
            text: unlockText.text.replace(/<[^>]*>/g, "")
        }
        // Swords in the line's gap after the number of wins, with a shine that crosses them now and then.
        Effects {
            id: shineMatSword

            x: (unlockText.width - wholeLine.advanceWidth) / 2 + beforeGap.advanceWidth + (gap.advanceWidth - width) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64
            Picture {
                id: unlockIcon

                anchors.fill: parent
                source: "art/jigsaw/swords"
            }
        }
    }
    KitButton {
        id: chestButton

        anchors.horizontalCenter: parent.horizontalCenter
        y: 1760
        width: 240
        height: 240
        style: "icon"
        icon: "art/story/chest"
    }
    Label {
        id: chestText

        anchors.horizontalCenter: parent.horizontalCenter
        y: 2010
        width: 900
        height: 80
        size: "body"
        color: Theme.parchment
        outline: true
        text: "Finish the picture to open the chest"
    }

    // The finish: sparkles over the picture, confetti over the screen.
    Burst {
        id: sparkleVFX

        anchors.fill: board
        kind: "sparkles"
        count: 40
    }
    Burst {
        id: crackerVFX

        anchors.fill: parent
        kind: "confetti"
        count: 80
    }

    // Pieces taken out of the strip lie here, over the board and the strip.
    Item {
        id: unparentGO

        x: board.x
        y: board.y
        width: board.width
        height: board.height
    }
    Picture {
        id: fingerImage

        width: 150
        height: 150
        source: "art/story/finger"
        opacity: 0
    }
    // The developer's testing canvas: one tap places every piece that is free.
    Item {
        id: itCanvas

        x: 40
        y: parent.height - 200
        width: 300
        height: Theme.buttonHeight
        visible: false
        z: 30
        KitButton {
            id: itWinButton

            objectName: "jigsawTestWin"
            anchors.fill: parent
            style: "secondary"
            label: "Place all"
        }
    }
}
