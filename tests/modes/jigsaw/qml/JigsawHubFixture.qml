import QtQuick
import Tolvane
import Tolvane.Engine

// The hub's layers with the jigsaw screens, the reward screen and the puzzles to load.
Item {
    id: main

    anchors.fill: parent

    Behaviour {
        kind: "UserInterface"
        property string achievementOrder: "liveops/achievement_order.txt"
    }
    Behaviour {
        kind: "AsyncScreenLoader"
        property var initScreens: ["LevelSelectionScreen:ShellFixtureLevelSelectionScreen", "Reward:RewardScreen",
            "JigSawLevelSelectionScreen:JigsawSelectionScreen", "JigSawGameScreen:JigsawGameScreen"]
        property var initPopups: ["AdLoadingPopup:AdLoadingPopup", "BlackPopup:BlackPopup", "HintBuyPopup:HintBuyPopup"]
        property var lineUps: []
        property var jigsawAssets: ["jigsaw/forest_exile", "jigsaw/snow_peaks", "jigsaw/river_gorge", "jigsaw/sea_city",
            "jigsaw/desert_caravan", "jigsaw/basalt_plateau", "jigsaw/war_camp", "jigsaw/cloud_terrace",
            "jigsaw/archers_test", "jigsaw/chariot_dawn"]
    }

    Item {
        id: screenParent
        anchors.fill: parent
    }
    Rectangle {
        id: blackPopupBlocker
        anchors.fill: parent
        visible: false
        color: "#80000000"
        MouseArea {
            anchors.fill: parent
        }
    }
    Item {
        id: popupParent
        anchors.fill: parent
    }
    MouseArea {
        id: touchShield
        anchors.fill: parent
        visible: false
    }
}
