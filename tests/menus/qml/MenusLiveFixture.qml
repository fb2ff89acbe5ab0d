import QtQuick
import Tolvane
import Tolvane.Engine

// The menus' fixture with the live features beside it: the shop, the timed rewards, the challenges with
// their screens, the economy's popups and the rewind offer, with a stand-in for the black screen.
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
        kind: "LiveFeatures"
    }
    Behaviour {
        kind: "GoogleAdManger"
    }
    Behaviour {
        kind: "ShopManager"
    }
    Behaviour {
        kind: "TimedRewardClock"
    }
    Behaviour {
        kind: "LiveChallenges"
    }
    Behaviour {
        kind: "UserInterface"
        property Item firstAddLoaded: adStatus.firstAddLoaded
        property Item secondAddLoaded: adStatus.secondAddLoaded
        property Item firstRewardAdLoaded: adStatus.firstRewardAdLoaded
        property Item secondRewardAdLoaded: adStatus.secondRewardAdLoaded
    }
    Behaviour {
        kind: "WarriorLevelManager"
    }
    Behaviour {
        kind: "AsyncScreenLoader"
        property var initScreens: ["Login:ShellFixtureLogin", "ProfileEdit:ShellFixtureProfileEdit",
            "LevelSelectionScreen:ArenaMapScreen", "LevelRoadScreen:LevelRoadScreen",
            "ChooseWarrior:ChooseWarrior", "Loading:VersusScreen", "GameOver:ResultsScreen",
            "Reward:RewardScreen", "JigSawLevelSelectionScreen:MenusFixtureJigsaw", "ReWind:RewindScreen",
            "Black:ShellFixtureBlack", "RudidChallenge:RudidChallengeScreen",
            "StreakChallenge:StreakChallengeScreen", "MenuTutorial:MenuTutorialScreen",
            "StoryPuzzleScreen:StoryScreen", "AchivementScreen:AchivementScreen"]
        property var initPopups: ["BoosterBuyPopup:BoosterBuyPopup", "SettingPopup:SettingsPopup", "RateUS:RateUsPopup", "AutoLoginPopup:AutoLoginPopupView",
            "ShopScreen:ShopScreen", "RemoveAdsBuyPopup:RemoveAdsBuyPopup", "DailyRewardPopup:DailyRewardPopup",
            "ZuzuvidRoulette:ZuzuvidRoulettePopup", "OfferZone:OfferZonePopup", "OfferZoneInfo:OfferZoneInfo",
            "RudidChallengeFailPopup:RudidChallengeFailPopup",
            "StreakChallengeFailPopup:StreakChallengeFailPopup", "LeaderboardLoginPopup:LeaderboardLoginPopupView",
            "ProfileLoginScreen:ProfileLoginPopup", "TutorialPopupScreen:TutorialPopup",
            "AdLoadingPopup:AdLoadingPopup"]
        property var popupsMadeAhead: ["ShopScreen", "ZuzuvidRoulette", "SettingPopup", "OfferZone",
            "DailyRewardPopup"]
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
