import QtQuick
import Tolvane
import Tolvane.Engine

// The day's missions: how many are done, then a list of tablets, each with its chest or, for a video
// mission, its play button.
Item {
    id: screen

    anchors.fill: parent

    Behaviour {
        kind: "DailyMissionsScreen"
        property string screenName: "DailyMissions"
        property list<Item> backControls: [backdrop.backButton]
        property string goBackScreen: "LevelSelectionScreen"
        property list<Item> screenCanvasGroup: [root]
        property string rowTemplate: "GoalRow"
        property Item backButton: backdrop.backButton
    }

    // The shine of the advertisement rows: one value that every such row draws.
    Item {
        id: _shineMaterial

        property real shineLocation: 0

        visible: false
    }

    Group {
        id: root

        anchors.fill: parent

        GoalBackdrop {
            id: backdrop

            title: "Daily Missions"
        }
        Row {
            id: tally

            anchors.horizontalCenter: parent.horizontalCenter
            y: 300
            height: 110
            spacing: Theme.gapSmall

            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "Done today"
                size: "body"
                color: Theme.white
            }
            Label {
                id: countText

                anchors.verticalCenter: parent.verticalCenter
                text: "0/8"
                font: "display"
                size: "heading"
                color: Theme.gold
                outline: true
            }
        }
        Group {
            id: dailyMissionCanvas

            anchors.top: tally.bottom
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
    }
}
