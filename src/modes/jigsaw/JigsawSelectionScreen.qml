import QtQuick
import Tolvane
import Tolvane.Engine

// The jigsaw tab: the puzzles as a column of tiles, the current one in view.
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "JigsawLevelSelectionScreen"
        property string screenName: "JigSawLevelSelectionScreen"
        property string goBackScreen: "Home"
        property list<Item> screenCanvasGroup: [root]
    }

    KitBackdrop {
        anchors.fill: parent
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        width: 800
        height: 130
        font: "display"
        size: "title"
        color: Theme.gold
        outline: true
        text: "Jigsaws"
    }
    Label {
        id: loadingText

        anchors.centerIn: parent
        width: 800
        height: 100
        color: Theme.parchment
        outline: true
        text: "Unpacking the pictures..."
    }
    ScrollBox {
        id: scrollView

        objectName: "jigsawList"
        x: (parent.width - width) / 2
        y: 230
        width: 960
        height: parent.height - 230 - 260

        // Its tiles are placed by the screen, which sets its height.
        Item {
            id: contentRect

            width: 960
        }
    }
    // A sideways swipe goes to the battle map.
    Item {
        id: menuSwipe

        anchors.fill: parent
        Behaviour {
            kind: "SwipeManagerUI"
            property bool detectSwipeOnlyAfterRelease: true
            property real swipeThreshold: 60
            property real verticalSwipeThreshold: 60
        }
        Behaviour {
            kind: "MainMenuSwipe"
            property string raises: "LevelSelectionScreen"
        }
        SideSwipeArea {
            id: swipeArea
        }
    }
    // Shortcuts beside the list once it is moved by hand, by the title and under the list, clear of the
    // tiles: to its far end, or back to the current puzzle.
    Item {
        id: topImage

        visible: false
        anchors.right: parent.right
        anchors.rightMargin: 40
        y: 80
        width: Theme.buttonHeight
        height: Theme.buttonHeight
        z: 12
        KitButton {
            id: topButton

            objectName: "jigsawTop"
            anchors.fill: parent
            style: "icon"
            icon: "art/ui/chevron"
            rotation: 180
        }
    }
    Item {
        id: bottomImage

        visible: false
        anchors.right: parent.right
        anchors.rightMargin: 40
        y: scrollView.y + scrollView.height - 30
        width: Theme.buttonHeight
        height: Theme.buttonHeight
        z: 12
        KitButton {
            id: bottomButton

            objectName: "jigsawBottom"
            anchors.fill: parent
            style: "icon"
            icon: "art/ui/chevron"
        }
    }
    // A developer's shortcut: fills the current puzzle with its unlocked pieces.
    KitButton {
        id: puzzleCompleteButton

        x: parent.width - width - 40
        y: 70
        style: "icon"
        icon: "art/jigsaw/piece_icon"
        visible: false
    }
    Picture {
        id: ftueFinger

        width: 150
        height: 150
        source: "art/story/finger"
        visible: false
    }
}
