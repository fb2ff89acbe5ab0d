import QtQuick
import Tolvane
import Tolvane.Engine

// The story book: a leather-bound book that opens on parchment pages, five lines a page to put in order,
// and a row of page controls beneath.
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "StoryScreenController"
        property string screenName: "StoryPuzzleScreen"
        property list<Item> backControls: [closeNavButton, backButton]
        property string goBackScreen: "Home"
        property list<Item> screenCanvasGroup: [root]
        property string asulFontAsset: "display"
        property string vinFontAsset: "text"
        property color activePieceColor: "#FFC65A"
        property real hintFadeInDuration: 0.3
        property real tipShineAnimDuration: 1
        property real hintFadeOutDuration: 0.3
        property real hintShowDelay: 0.4
        property real shineImageRotAnimDuration: 3
        property real shineAnimDuration: 1.2
        property real sparkleDuration: 2
        property real crackerVFX3Delay: 0.6
        property real crackerVFX2Delay: 1.3
        property real doneSparkleVfxDelay: 2.6
        property real doneSparkleVfxDuration: 3.6
        property real doneImageDelay: 2.4
        property real doneImageSpeed: 0.35
        // The first puzzle's seven scripted moves, from the lines 3, 2, 4, 0, 1 to the solved page.
        property var ftueSteps: [
            { activeSlot: 0, from: 0, to: 5, animSpeed: 1.1 },
            { activeSlot: 3, from: 3, to: 0, animSpeed: 1.2 },
            { activeSlot: 5, from: 0, to: 3, animSpeed: 1.2 },
            { activeSlot: 1, from: 1, to: 5, animSpeed: 1.2 },
            { activeSlot: 4, from: 4, to: 1, animSpeed: 1.2 },
            { activeSlot: 2, from: 2, to: 4, animSpeed: 1.0 },
            { activeSlot: 5, from: 1, to: 2, animSpeed: 1.1 }
        ]
        property vector2d xPosUnits: Qt.vector2d(-118, 0)
        property vector2d xPosTens: Qt.vector2d(-104, 0)
        property vector2d xPoshunderds: Qt.vector2d(-90, 0)
    }

    KitBackdrop {
        anchors.fill: parent
    }

    // The premium edition's frieze and title plaque behind the top bar, where the other edition keeps room
    // for its banner.
    Picture {
        id: headerImage

        width: parent.width
        height: 260
        source: "art/story/header"
        preserveAspect: false
        visible: false
    }
    Picture {
        id: titleImage

        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        width: 700
        height: 170
        source: "art/story/title"
        visible: false
    }

    // The top bar: the way back, the book's name, help.
    KitButton {
        id: backButton

        x: 40
        y: 70
        style: "icon"
        icon: "art/ui/icons/back"
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 80
        width: 640
        height: 130
        text: "Story Book"
        size: "title"
        font: "display"
        color: Theme.gold
        outline: true
        fit: true
    }
    KitButton {
        id: helpButton

        x: parent.width - width - 40
        y: 70
        style: "icon"
        icon: "art/story/help"
    }

    // The open book.
    // The book keeps to the middle of a wide window, as the controls under it do.
    Group {
        id: bookPages

        x: (parent.width - width) / 2
        y: 250
        width: 1000
        height: 1560
        opacity: 0

        Effects {
            id: frameShineMat

            anchors.fill: parent
            shineColor: "white"
            // The open book's page and leaf wait hidden for the book's opening, and are decoded beside
            // the frames meanwhile.
            Picture {
                anchors.fill: parent
                source: "art/story/book_page"
                preserveAspect: false
                asynchronous: true
            }
        }
        Label {
            id: chapterText

            x: 170
            y: 120
            width: 700
            height: 130
            size: "heading"
            font: "display"
            color: Theme.maroon
            fit: true
        }
        Item {
            id: tipTextImage

            x: 170
            y: 120
            width: 700
            height: 130
            visible: false
            Effects {
                id: tipShine

                anchors.fill: parent
                Label {
                    anchors.fill: parent
                    text: "Drag each line to its place in the tale"
                    size: "body"
                    font: "display"
                    color: Theme.peacockDark
                    fit: true
                }
            }
        }
        Label {
            id: pageNumberText

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: 20
            y: 1385
            size: "small"
            font: "display"
            color: Theme.inkSoft
        }
        Item {
            id: verticalLayout

            x: 80
            y: 290
            width: 880
            height: 1010

            StorySlot {
                y: 0
            }
            StorySlot {
                y: 172
            }
            StorySlot {
                y: 344
            }
            StorySlot {
                y: 516
            }
            StorySlot {
                y: 688
            }
            StorySlot {
                y: 860
                isExtra: true
            }
        }
        Group {
            id: firstPageText

            x: 150
            y: 260
            width: 740
            height: 1000
            opacity: 0
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 44
                Label {
                    width: parent.width
                    text: "The Book of Bharat"
                    size: "title"
                    font: "display"
                    color: Theme.maroon
                }
                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 420
                    height: 60
                    source: "art/ui/divider"
                }
                Label {
                    id: firstPageLine

                    width: parent.width
                    text: "Long ago, two families of one royal house went to war over a kingdom. This book keeps their tale."
                    font: "display"
                    size: 44
                    color: Theme.ink
                }
                Label {
                    width: parent.width
                    text: "Each page holds five lines out of order. Set them right, and the tale goes on."
                    size: "body"
                    color: Theme.inkSoft
                }
                Label {
                    width: parent.width
                    text: "Swipe or tap the arrow to turn the page."
                    size: "small"
                    color: Theme.peacockDark
                }
            }
        }
        Group {
            id: lastPageText

            x: 150
            y: 260
            width: 740
            height: 1000
            opacity: 0
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 44
                Label {
                    width: parent.width
                    text: "The Tale Is Told"
                    size: "title"
                    font: "display"
                    color: Theme.maroon
                }
                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 420
                    height: 60
                    source: "art/ui/divider"
                }
                Label {
                    id: lastPageLine

                    width: parent.width
                    text: "The war is over and an age has turned. What was won, and what it cost, is yours to remember."
                    font: "display"
                    size: 44
                    color: Theme.ink
                }
                Label {
                    width: parent.width
                    text: "Win battles to open every page of the book."
                    size: "body"
                    color: Theme.inkSoft
                }
            }
        }
        Group {
            id: lockedText

            x: 100
            y: 560
            width: 840
            height: 420
            opacity: 0
            blocksTouches: false
            Picture {
                id: lockedPicture

                x: (parent.width - width) / 2
                width: 200
                height: 200
                source: "art/ui/icons/lock"
                // A tap on the lock rattles it.
                KitButton {
                    id: lockedButton

                    anchors.fill: parent
                    style: "icon"
                    opacity: 0
                }
            }
            Item {
                id: lockedRow

                y: 240
                width: parent.width
                height: 120
                Label {
                    id: lockedLine

                    anchors.fill: parent
                    wrapMode: Text.NoWrap
                    size: 50
                    font: "display"
                    color: Theme.ink
                }
                Picture {
                    id: lockIcon

                    width: 56
                    height: 56
                    source: "art/ui/icons/star"
                }
            }
        }
        Group {
            id: unlockText

            x: 100
            y: 560
            width: 840
            height: 420
            opacity: 0
            blocksTouches: false
            Picture {
                id: unlockPicture

                x: (parent.width - width) / 2
                width: 200
                height: 200
                source: "art/ui/icons/lock"
                KitButton {
                    id: unlockButton

                    anchors.fill: parent
                    style: "icon"
                    opacity: 0
                }
            }
            Label {
                id: unlockLine

                y: 240
                width: parent.width
                height: 160
                text: "Finish the page before this one to open it."
                size: "heading"
                font: "display"
                color: Theme.ink
            }
        }
        Picture {
            id: doneImage

            x: 660
            y: 1130
            width: 240
            height: 240
            source: "art/story/stamp"
            opacity: 0
        }
        // The page's chest in the corner of its foot, its coins on a tag across its base.
        Group {
            id: rewardChest

            x: 780
            y: 1262
            width: 170
            height: 170
            Picture {
                id: shineImage

                anchors.centerIn: parent
                width: 280
                height: 280
                source: "art/shell/shine_rays"
                opacity: 0.7
            }
            Picture {
                anchors.fill: parent
                source: "art/story/chest"
            }
            PriceTag {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.bottom

                Label {
                    id: rewardCoinsText

                    height: 48
                    size: "number"
                    font: "display"
                    color: Theme.gold
                    horizontalAlignment: Text.AlignLeft
                }
            }
            KitButton {
                id: rewardChestButton

                anchors.fill: parent
                style: "icon"
                opacity: 0
            }
        }
        // The hint button in the other corner, its price on a tag hung across its lower edge.
        Group {
            id: hintCanvasGroup

            x: 80
            y: 1290
            width: 270
            height: 130
            opacity: 0
            Effects {
                id: hintShine

                anchors.fill: parent
                KitButton {
                    id: hintButton

                    anchors.fill: parent
                    style: "secondary"
                    icon: "art/story/hint"
                    label: "Hint"
                }
            }
            PriceTag {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.bottom

                Label {
                    id: hintCountTextmesh

                    height: 44
                    size: "small"
                    font: "display"
                    color: Theme.gold
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
        Picture {
            id: bookFlipFingerImage

            x: 640
            y: 1000
            width: 160
            height: 200
            source: "art/story/finger"
            visible: false
        }
        Burst {
            id: sparkleVFX

            anchors.fill: parent
            kind: "sparkles"
            count: 60
        }
        // Two firecrackers over the page's top corners.
        Burst {
            id: crackerVFX1

            x: 120
            y: 120
            width: 200
            height: 200
            kind: "confetti"
            count: 40
        }
        Burst {
            id: crackerVFX2

            x: parent.width - 320
            y: 120
            width: 200
            height: 200
            kind: "confetti"
            count: 40
        }
        Burst {
            id: doneSparkleVfx

            anchors.fill: doneImage
            kind: "sparkles"
            count: 30
        }
        Picture {
            id: pageLeaf

            property real turn: 0

            x: 96
            y: 44
            width: 856
            height: 1470
            visible: false
            source: "art/story/page_leaf"
            preserveAspect: false
            asynchronous: true
            transform: Rotation {
                origin.x: 0
                origin.y: pageLeaf.height / 2
                axis { x: 0; y: 1; z: 0 }
                angle: -pageLeaf.turn * 180
            }
        }
    }

    // Turning pages by swiping the book.
    Item {
        id: swipeLayer

        x: 40
        y: 250
        width: 1000
        height: 240
        Behaviour {
            kind: "SwipeManagerUI"
        }
        SwipeArea {
            id: swipeArea
        }
    }

    // The closed book.
    Item {
        id: bookCover

        x: (parent.width - width) / 2
        y: 420
        width: 800
        height: 1100

        Picture {
            anchors.fill: parent
            source: "art/story/book_cover"
        }
        Label {
            x: 210
            y: 755
            width: 420
            height: 90
            text: "Bharat"
            size: "heading"
            font: "display"
            color: Theme.maroon
        }
        Item {
            id: bookButton

            property bool interactable: true
            property string label
            signal clicked

            anchors.fill: parent
            TouchArea {
                control: bookButton
                onClicked: bookButton.clicked()
            }
        }
        Picture {
            id: chainImage

            anchors.centerIn: parent
            width: 820
            height: 820
            source: "art/story/chain"
            visible: false
        }
        Label {
            id: winRequiredText

            // Where the star sits in the gap of the line, from its centre; set with the line.
            property real starOffset: -168

            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height + 30
            width: 900
            height: 100
            visible: chainImage.visible
            size: "heading"
            font: "display"
            color: Theme.white
            outline: true

            Picture {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: winRequiredText.starOffset
                width: 64
                height: 64
                source: "art/ui/icons/star"
            }
        }
        Picture {
            id: bookFingerImage

            x: 520
            y: 380
            width: 160
            height: 200
            source: "art/story/finger"
            visible: false
        }
    }

    // The page controls.
    Group {
        id: navigationButtonsCanvas

        anchors.horizontalCenter: parent.horizontalCenter
        y: 1880
        width: 1000
        height: 170
        // Shifted left to leave the font switch room at the row's end, clear of the tab bar below.
        Row {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: -85
            spacing: 24
            KitButton {
                id: firstPageButton
                style: "icon"
                icon: "art/story/nav_first"
            }
            KitButton {
                id: previousPageButton
                style: "icon"
                icon: "art/story/nav_prev"
            }
            KitButton {
                id: currentPageButton
                style: "icon"
                icon: "art/story/nav_current"
            }
            KitButton {
                id: nextPageButton
                style: "icon"
                icon: "art/story/nav_next"
            }
            KitButton {
                id: lastPageButton
                style: "icon"
                icon: "art/story/nav_last"
            }
        }
    }
    // The font switch ends the row of page controls; the page list, when open, lies over it.
    Group {
        id: fontCanvasGroup

        x: navigationButtonsCanvas.x + navigationButtonsCanvas.width / 2 + 358
        anchors.verticalCenter: navigationButtonsCanvas.verticalCenter
        width: 150
        height: 150
        opacity: 0
        KitButton {
            id: fontButton

            anchors.fill: parent
            style: "icon"
            icon: "art/story/font_switch"
        }
    }
    // The list of every puzzle page, opened from the last-page button.
    Group {
        id: navPanel

        anchors.horizontalCenter: parent.horizontalCenter
        y: 1840
        width: 1040
        height: 250
        opacity: 0
        blocksTouches: false
        Panel {
            anchors.fill: parent
            style: "lacquer"
            padding: 40
            ScrollBox {
                id: scrollRectTransform

                x: 90
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 330
                height: 160
                horizontal: true
                vertical: false
                Row {
                    id: navPanelButtonParent

                    height: 150
                }
            }
            KitButton {
                id: leftArrowButton

                x: -30
                anchors.verticalCenter: parent.verticalCenter
                width: 120
                height: 140
                style: "icon"
                icon: "art/story/nav_first"
            }
            KitButton {
                id: rightArrowButton

                x: parent.width - 240
                anchors.verticalCenter: parent.verticalCenter
                width: 120
                height: 140
                style: "icon"
                icon: "art/story/nav_last"
            }
            // At the row's end, clear of the page and its chest above.
            KitButton {
                id: closeNavButton

                x: parent.width - 120
                anchors.verticalCenter: parent.verticalCenter
                style: "icon"
                icon: "art/ui/icons/close"
            }
        }
    }
    // Developer shortcuts, shown only with their flag.
    Row {
        x: 40
        y: 2090
        spacing: 24
        KitButton {
            id: plusButton

            visible: false
            style: "secondary"
            label: "+1"
            width: 200
        }
        KitButton {
            id: winButton

            visible: false
            style: "secondary"
            label: "Win"
            width: 200
        }
    }
    Item {
        id: dragLayer

        anchors.fill: parent
    }
    // The book's tips, above its pages; the finger of the shown moves stays above them.
    StoryTips {}
    Picture {
        id: fingerImage

        width: 130
        height: 160
        source: "art/story/finger"
        visible: false
    }
}
