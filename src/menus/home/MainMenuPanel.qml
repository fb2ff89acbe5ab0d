import QtQuick
import Tolvane
import Tolvane.Engine

// The tab bar along the bottom of the home screens: a lacquer bar of four tabs, the selected one raised on
// a saffron arch.
Item {
    id: bar

    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    height: 230
    visible: false

    Behaviour {
        kind: "MainMenuPanel"
    }

    component Tab: Item {
        id: tab

        required property string title
        required property string icon
        property bool selected: false
        property bool available: true
        property bool interactable: available
        // How far the icon is lifted, while a press of the tab already selected makes it hop.
        property real lift: 0
        property string label: title
        signal clicked

        width: parent ? parent.width / 4 : 0
        height: parent ? parent.height : 0
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: tab.selected ? 4 : 40
            width: Math.min(parent.width - 24, 240)
            height: 190
            radius: 36
            color: tab.selected ? Theme.saffron : "transparent"
            border.color: tab.selected ? Theme.gold : "transparent"
            border.width: 6
        }
        Picture {
            objectName: tab.objectName + "Icon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: (tab.selected ? 22 : 56) - tab.lift
            width: 96
            height: 96
            source: tab.icon
            color: tab.available ? "white" : Theme.ash
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: tab.selected ? 124 : 156
            text: tab.title
            size: "small"
            font: "display"
            color: tab.selected ? Theme.ink : tab.available ? Theme.goldLight : Theme.ash
        }
        TouchArea {
            control: tab
            onPressed: if (live)
                Theme.playSound(Theme.tapSound)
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
    Row {
        anchors.fill: parent
        Tab {
            id: battleTab

            objectName: "tabBattle"
            title: "Battle"
            icon: "art/ui/icons/play"
        }
        Tab {
            id: puzzleTab

            objectName: "tabPuzzles"
            title: "Puzzles"
            icon: "art/jigsaw/piece_icon"
            AlertDot {
                id: notificationJigsaw

                objectName: "notificationJigsaw"
                anchors.right: undefined
                anchors.top: undefined
                x: parent.width / 2 + 28
                y: 44
                visible: false
            }
        }
        Tab {
            id: storyTab

            objectName: "tabStory"
            title: "Story"
            icon: "art/story/book_cover"
            AlertDot {
                id: notificationStory

                objectName: "notificationStory"
                anchors.right: undefined
                anchors.top: undefined
                x: parent.width / 2 + 28
                y: 44
                visible: false
            }
        }
        Tab {
            id: collectionTab

            objectName: "tabCollection"
            title: "Skins"
            icon: "art/ui/icons/star"
        }
    }
}
