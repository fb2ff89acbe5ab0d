import QtQuick
import Tolvane
import Tolvane.Engine

// The tab bar along the bottom of the home screens: a lacquer strip of five tabs. The selected tab's icon
// rises out of the strip on a saffron arch that slides from tab to tab; only the selected tab shows its name.
Item {
    id: bar

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: 230
    visible: false

    Behaviour {
        kind: "MainMenuPanel"
        // The icons' anchored heights: at rest in the strip, and the base of a selected icon's rise.
        property real startYPos: 0
        property real endYPos: 52
        property Item mapIconRect: mapButton.iconItem
        property Item puzzleIconRect: puzzleButton.iconItem
        property Item storyIconRect: storyButton.iconItem
        property Item collectionIconRect: collectionButton.iconItem
        property Item leaderboardIconRect: leaderboardButton.iconItem
        property string alreadySelectedClip: "sound/ui/select"
        property string lockedClip: "sound/ui/locked"
        property string internetUnavailable: "sound/ui/denied"
    }

    component Tab: Item {
        id: tab

        required property string title
        required property string icon
        property bool selected: false
        // Nothing waits behind this tab yet: its icon is greyed under a padlock, and a press rattles it.
        property bool locked: false
        property bool interactable: true
        property alias iconItem: tabIcon
        // The tab's place along the bar, from the left.
        required property int slot
        signal clicked

        x: slot * width
        width: parent ? parent.width / 5 : 0
        height: parent ? parent.height : 0
        Picture {
            id: tabIcon

            objectName: tab.objectName + "Icon"
            // Placed, not anchored: the bar raises, scales and rattles it.
            x: (tab.width - width) / 2
            y: (tab.height - height) / 2
            width: 104
            height: 104
            source: tab.icon
            color: tab.locked ? Theme.ash : tab.selected ? "white" : Theme.goldLight
            grey: tab.locked ? 1 : 0
            Picture {
                x: parent.width - 44
                y: parent.height - 52
                width: 56
                height: 56
                visible: tab.locked
                source: "art/ui/icons/lock"
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            visible: tab.selected
            text: tab.title
            size: "small"
            font: "display"
            color: Theme.ink
        }
        // The bar plays its own sounds: the tab's, the hop's or the lock's.
        TouchArea {
            control: tab
            onClicked: if (live)
                tab.clicked()
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 190
        color: Theme.maroon
        border.color: Theme.gold
        border.width: 6
        Picture {
            anchors.centerIn: parent
            width: 600
            height: 600
            source: "art/ui/mandala"
            color: Theme.gold
            opacity: 0.1
        }
    }
    // The arch under the selected tab; the bar slides it to each tab chosen.
    Item {
        id: selectionBar

        objectName: "selectionBar"
        x: (bar.width / 5 - width) / 2
        y: 0
        width: 196
        height: 222
        Rectangle {
            anchors.fill: parent
            radius: 40
            color: Theme.saffron
            border.color: Theme.gold
            border.width: 6
        }
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: 150
            height: 150
            source: "art/ui/mandala"
            color: Theme.saffronLight
            opacity: 0.45
        }
    }
    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 190
        Tab {
            id: mapButton

            slot: 0
            objectName: "tabBattle"
            title: "Battle"
            icon: "art/ui/icons/play"
        }
        Tab {
            id: puzzleButton

            slot: 1
            objectName: "tabPuzzles"
            title: "Puzzles"
            icon: "art/jigsaw/piece_icon"
            AlertDot {
                id: notificationJigsaw

                objectName: "notificationJigsaw"
                anchors.right: undefined
                anchors.top: undefined
                x: parent.width / 2 + 30
                y: 18
                visible: false
            }
        }
        Tab {
            id: storyButton

            slot: 2
            objectName: "tabStory"
            title: "Story"
            icon: "art/story/book_cover"
            AlertDot {
                id: notificationStory

                objectName: "notificationStory"
                anchors.right: undefined
                anchors.top: undefined
                x: parent.width / 2 + 30
                y: 18
                visible: false
            }
        }
        Tab {
            id: collectionButton

            slot: 3
            objectName: "tabCollection"
            title: "Skins"
            icon: "art/ui/icons/star"
        }
        Tab {
            id: leaderboardButton

            slot: 4
            objectName: "tabLeaderboard"
            title: "Ranks"
            icon: "art/ui/icons/leaderboard"
        }
    }
    // The menu tutorial's pointer: a finger over the Battle tab, pulsing, until the player takes it.
    Item {
        id: fingetRectTransform

        x: bar.width / 10 + 10
        y: 90
        width: 130
        height: 130
        transformOrigin: Item.TopLeft
        Picture {
            id: fingerImage

            objectName: "tabFinger"
            anchors.fill: parent
            visible: false
            opacity: 0
            source: "art/story/finger"
        }
    }
}
