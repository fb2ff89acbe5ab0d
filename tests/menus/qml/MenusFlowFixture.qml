import QtQuick
import Tolvane
import Tolvane.Engine

// The main scene's managers and layers with the menus' screens: the map, the road, a stand-in for the
// warrior choice, the versus screen, the results and the reward chest.
Item {
    id: main

    anchors.fill: parent

    Behaviour {
        kind: "DevSettings"
    }
    Behaviour {
        kind: "EngagementManager"
    }
    Behaviour {
        kind: "DataManager"
    }
    Behaviour {
        kind: "BoosterManager"
    }
    Behaviour {
        kind: "RewardManager"
    }
    Behaviour {
        kind: "GoogleAdManger"
    }
    Behaviour {
        kind: "UserInterface"
        property Item firstAddLoaded: adStatus.firstAddLoaded
        property Item secondAddLoaded: adStatus.secondAddLoaded
        property Item firstRewardAdLoaded: adStatus.firstRewardAdLoaded
        property Item secondRewardAdLoaded: adStatus.secondRewardAdLoaded
    }
    Behaviour {
        kind: "ShopManager"
    }
    Behaviour {
        kind: "CommonAnimations"
    }
    Behaviour {
        kind: "WarriorLevelManager"
    }
    Behaviour {
        kind: "AsyncScreenLoader"
        property var initScreens: ["Login:ShellFixtureLogin", "ProfileEdit:ShellFixtureProfileEdit",
            "LevelSelectionScreen:ArenaMapScreen", "LevelRoadScreen:LevelRoadScreen",
            "ChooseWarrior:ChooseWarrior", "Loading:VersusScreen", "GameOver:ResultsScreen",
            "Reward:RewardScreen", "JigSawLevelSelectionScreen:JigsawSelectionScreen"]
        property var initPopups: ["BoosterBuyPopup:BoosterBuyPopup", "SettingPopup:SettingsPopup", "RateUS:RateUsPopup", "AutoLoginPopup:AutoLoginPopupView",
            "InternetUnavailable:InternetUnavailablePopup", "ShopScreen:RosterShopScreen"]
        property var jigsawAssets: ["jigsaw/forest_exile", "jigsaw/snow_peaks"]
        property var lineUps: [
            {
                firstBatch: [],
                popups: [],
                thirdBatch: []
            }
        ]
    }

    Item {
        id: screenParent
        anchors.fill: parent
    }
    MainMenuPanel {
        id: homePanel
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

    AdStatusLabels {
        id: adStatus
    }
}
