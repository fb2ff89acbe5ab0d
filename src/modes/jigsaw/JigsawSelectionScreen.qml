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

        x: (parent.width - width) / 2
        y: 230
        width: 960
        height: parent.height - 230 - 260

        Column {
            id: contentRect

            width: 960
            spacing: 30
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
