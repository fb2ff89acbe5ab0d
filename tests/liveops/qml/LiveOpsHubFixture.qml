import QtQuick
import Tolvane
import Tolvane.Engine

// The hub's layers with the screens and popups that the live features open, and the live managers.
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
            "GameOver:ShellFixtureGameOver", "Reward:RewardScreen", "DailyMissions:DailyMissionsScreen", "AchivementScreen:AchivementScreen",
            "RudidChallenge:RudidChallengeScreen", "StreakChallenge:StreakChallengeScreen",
            "GameScreen:LiveOpsFixtureGameScreen", "MidGameAdpopup:LiveOpsFixtureMidGameAdpopup",
            "JigSawGameScreen:LiveOpsFixtureJigSawGameScreen"]
        property var initPopups: ["AdLoadingPopup:AdLoadingPopup", "BlackPopup:BlackPopup",
            "DailyRewardPopup:DailyRewardPopup", "BoosterBuyPopup:BoosterBuyPopup",
            "ShopScreen:ShopScreen", "RemoveAdsBuyPopup:RemoveAdsBuyPopup",
            "ZuzuvidRoulette:ZuzuvidRoulettePopup",
            "OfferZone:OfferZonePopup", "OfferZoneInfo:OfferZoneInfo",
            "HintBuyPopup:HintBuyPopup",
            "RudidChallengeFailPopup:RudidChallengeFailPopup", "StreakChallengeFailPopup:StreakChallengeFailPopup"]
        property var lineUps: []
    }

    Item {
        id: screenParent
        anchors.fill: parent
    }
    MenuFall {
        id: startFall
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
