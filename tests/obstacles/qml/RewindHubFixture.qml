import QtQuick
import Tolvane
import Tolvane.Engine

// The hub's layers with the rewind screen, the black screen and the booster purchase.
Item {
    id: main

    anchors.fill: parent

    Behaviour {
        kind: "UserInterface"
        property string achievementOrder: "liveops/achievement_order.txt"
    }
    Behaviour {
        kind: "AsyncScreenLoader"
        property var initScreens: ["LevelSelectionScreen:ShellFixtureLevelSelectionScreen", "Loading:ShellFixtureLoading",
            "GameOver:ShellFixtureGameOver", "Reward:RewardScreen", "DailyMissions:LiveOpsFixtureDailyMissions",
            "GameScreen:LiveOpsFixtureGameScreen", "MidGameAdpopup:LiveOpsFixtureMidGameAdpopup",
            "JigSawGameScreen:LiveOpsFixtureJigSawGameScreen", "ReWind:RewindScreen", "Black:BlackScreen"]
        property var initPopups: ["AdLoadingPopup:AdLoadingPopup", "BlackPopup:BlackPopup",
            "DailyRewardPopup:LiveOpsFixtureDailyRewardPopup", "BoosterBuyPopup:BoosterBuyPopup",
            "InternetUnavailable:InternetUnavailablePopup"]
        property var lineUps: []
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
