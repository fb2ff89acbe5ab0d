import QtQuick
import Tolvane
import Tolvane.Engine

// The achievements: three tabs of goals for a lifetime, each tab a list of tablets with their chests.
Item {
    id: screen

    anchors.fill: parent

    Behaviour {
        kind: "AchivementsScreen"
        property string screenName: "AchivementScreen"
        property list<Item> backControls: [backdrop.backButton]
        property string goBackScreen: "LevelSelectionScreen"
        property list<Item> screenCanvasGroup: [root]
        property string rowTemplate: "GoalRow"
        property list<Item> tabButtons: [tab0, tab1, tab2]
        property list<Item> tabMarks: [mark0, mark1, mark2]
        property real fadeDuration: 0.15
        property Item backButton: backdrop.backButton
    }

    Group {
        id: root

        anchors.fill: parent

        GoalBackdrop {
            id: backdrop

            title: "Achievements"
        }
        Item {
            id: tabBar

            property int current: 0

            anchors.horizontalCenter: parent.horizontalCenter
            y: 300
            width: 984
            height: 140
        }
        Item {
            anchors.fill: tabBar

            KitButton {
                id: tab0

                objectName: "achievementTab0"
                x: 0
                width: 320
                height: 140
                label: "Battles"
                labelSize: "body"
                style: tabBar.current === 0 ? "primary" : "secondary"

                Picture {
                    id: mark0

                    x: parent.width - width + 16
                    y: -16
                    width: 64
                    height: 64
                    source: "art/shell/exclaim"
                    visible: false
                }
            }
            KitButton {
                id: tab1

                objectName: "achievementTab1"
                x: 332
                width: 320
                height: 140
                label: "Warriors"
                labelSize: "body"
                style: tabBar.current === 1 ? "primary" : "secondary"

                Picture {
                    id: mark1

                    x: parent.width - width + 16
                    y: -16
                    width: 64
                    height: 64
                    source: "art/shell/exclaim"
                    visible: false
                }
            }
            KitButton {
                id: tab2

                objectName: "achievementTab2"
                x: 664
                width: 320
                height: 140
                label: "Skills"
                labelSize: "body"
                style: tabBar.current === 2 ? "primary" : "secondary"

                Picture {
                    id: mark2

                    x: parent.width - width + 16
                    y: -16
                    width: 64
                    height: 64
                    source: "art/shell/exclaim"
                    visible: false
                }
            }
        }
        Group {
            id: listCanvas

            anchors.top: tabBar.bottom
            anchors.topMargin: Theme.gap
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            anchors.horizontalCenter: parent.horizontalCenter
            width: 920

            ScrollBox {
                id: scrollRect

                anchors.fill: parent

                // Its rows are placed by the list, which sets its height.
                Item {
                    id: contentColumn

                    x: (scrollRect.width - 880) / 2
                    width: 880
                }
            }
        }
        // Shortcuts beside the list once it is moved by hand, in the margin clear of the chests: to its far
        // end, or back to its opening row.
        Item {
            id: topImage

            visible: false
            anchors.right: parent.right
            anchors.rightMargin: 6
            y: listCanvas.y + 10
            width: 110
            height: 110
            z: 12
            KitButton {
                id: topButton

                objectName: "achievementsTop"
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
            anchors.rightMargin: 6
            y: listCanvas.y + listCanvas.height - height - 10
            width: 110
            height: 110
            z: 12
            KitButton {
                id: bottomButton

                objectName: "achievementsBottom"
                anchors.fill: parent
                style: "icon"
                icon: "art/ui/chevron"
            }
        }
    }
}
