import QtQuick
import Tolvane
import Tolvane.Engine

// The main scene: the hub with its layers (the common background, the screen, the popups over a dimming
// blocker, the touch shield on top), the screen loader and the shared animations.
Item {
    id: main

    // The save document's manager wakes first, then the wallet, which it reads, then the hub.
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
        property Item lastTimeSave: adStatus.lastTimeSave
        property Item secondAddLoaded: adStatus.secondAddLoaded
        property Item firstRewardAdLoaded: adStatus.firstRewardAdLoaded
        property Item secondRewardAdLoaded: adStatus.secondRewardAdLoaded
        property string shopData: "shop_bundles.csv"
        property string achievementOrder: "liveops/achievement_order.txt"
    }
    Behaviour {
        kind: "WarriorLevelManager"
    }
    Behaviour {
        kind: "FtueSetup"
    }
    Behaviour {
        kind: "LoginManager"
        property string randomName: "You"
    }
    Behaviour {
        kind: "AsyncScreenLoader"
        property var initScreens: ["Login:LoginScreen", "ProfileEdit:EditProfile", "Profile:ProfileScreen",
            "LevelSelectionScreen:ArenaMapScreen", "LevelRoadScreen:LevelRoadScreen", "ChooseWarrior:ChooseWarrior",
            "CollectionScreen:CollectionScreen", "Loading:VersusScreen", "GameOver:ResultsScreen", "Reward:RewardScreen",
            "StoryPuzzleScreen:StoryScreen", "Black:BlackScreen", "ReWind:RewindScreen", "GameScreen:GameScreen",
            "PauseScreen:PauseScreen", "HelpScreen:HelpScreen", "MenuTutorial:MenuTutorialScreen",
            "Onboarding:OnboardingScreen", "FtueScreen:FtueStartScreen", "AchivementScreen:AchivementScreen",
            "DailyMissions:DailyMissionsScreen", "RudidChallenge:RudidChallengeScreen",
            "StreakChallenge:StreakChallengeScreen", "JigSawLevelSelectionScreen:JigsawSelectionScreen",
            "JigSawGameScreen:JigsawGameScreen"]
        property var initPopups: ["InternetUnavailable:InternetUnavailablePopup", "AdLoadingPopup:AdLoadingPopup",
            "BlackPopup:BlackPopup", "BoosterBuyPopup:BoosterBuyPopup", "ProfileLoginScreen:ProfileLoginPopup",
            "ProfileLogoutScreen:ProfileLogoutPopup", "ChallengeLoginPopup:ChallengeLoginPopupView",
            "MissionsSignInPopup:DailySignInPopupView", "LeaderboardLoginPopup:LeaderboardLoginPopupView",
            "AutoLoginPopup:AutoLoginPopupView", "GoogleSignIn:GoogleSignInView",
            "GoogleSignInLeaderBoards:GoogleSignInLeaderBoardsView", "StoryHelpPopup:StoryHelpPopup",
            "SettingPopup:SettingsPopup", "RateUS:RateUsPopup", "WarriorLevelPopup:WarriorLevelPopup",
            "WarriorBuyPopup:WarriorBuyPopup", "TutorialPopupScreen:TutorialPopup", "ShopScreen:ShopScreen",
            "RemoveAdsBuyPopup:RemoveAdsBuyPopup", "DailyRewardPopup:DailyRewardPopup",
            "ZuzuvidRoulette:ZuzuvidRoulettePopup", "OfferZone:OfferZonePopup", "OfferZoneInfo:OfferZoneInfo",
            "HintBuyPopup:HintBuyPopup", "MidGameAdpopup:MidGameAdPopup",
            "RudidChallengeFailPopup:RudidChallengeFailPopup", "StreakChallengeFailPopup:StreakChallengeFailPopup"]
        // The popups a player opens most from the map and the warrior choice that take longest to make, made
        // ahead while the map is idle, in this order.
        property var popupsMadeAhead: ["ShopScreen", "ZuzuvidRoulette", "SettingPopup", "OfferZone",
            "DailyRewardPopup", "WarriorBuyPopup"]
        property var jigsawAssets: ["jigsaw/forest_exile", "jigsaw/snow_peaks", "jigsaw/river_gorge", "jigsaw/sea_city",
            "jigsaw/desert_caravan", "jigsaw/basalt_plateau", "jigsaw/war_camp", "jigsaw/cloud_terrace",
            "jigsaw/archers_test", "jigsaw/chariot_dawn"]
        property var lineUps: [
            {
                firstBatch: [],
                popups: [],
                thirdBatch: []
            },
            {
                firstBatch: [],
                popups: [],
                thirdBatch: []
            },
            {
                firstBatch: [],
                popups: [],
                thirdBatch: []
            }
        ]
    }
    Behaviour {
        kind: "CommonAnimations"
    }
    Behaviour {
        kind: "CommonFadeInOutAnimation"
    }

    Group {
        id: backGroundImage

        anchors.fill: parent
        // Beneath the petals, when they fall behind the screens.
        z: -2
        MenuBackground {
            anchors.fill: parent
        }
    }

    Item {
        id: screenParent

        anchors.fill: parent
    }

    MenuFall {
        id: startFall

        anchors.fill: parent
    }

    MainMenuPanel {
        id: homePanel
    }

    Rectangle {
        id: blackPopupBlocker

        anchors.fill: parent
        visible: false
        color: Qt.rgba(0.06, 0.03, 0.12, 0.72)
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

    PresenterLayer {
        anchors.fill: parent
    }

    AdStatusLabels {
        id: adStatus
    }
}
