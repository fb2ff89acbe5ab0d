import QtQuick
import Tolvane
import Tolvane.Engine

// The main scene's layers with the real sign-in and profile screens, and test screens for the rest.
Item {
    id: main

    anchors.fill: parent

    Behaviour {
        kind: "UserInterface"
        property Item firstAddLoaded: adStatus.firstAddLoaded
        property Item secondAddLoaded: adStatus.secondAddLoaded
        property Item firstRewardAdLoaded: adStatus.firstRewardAdLoaded
        property Item secondRewardAdLoaded: adStatus.secondRewardAdLoaded
    }
    Behaviour {
        kind: "DevSettings"
    }
    Behaviour {
        kind: "DataManager"
    }
    Behaviour {
        kind: "BoosterManager"
    }
    Behaviour {
        kind: "EngagementManager"
    }
    Behaviour {
        kind: "LoginManager"
    }
    Behaviour {
        kind: "AsyncScreenLoader"
        property var initScreens: ["Login:LoginScreen", "LevelSelectionScreen:ShellFixtureLevelSelectionScreen",
            "ProfileEdit:EditProfile", "Profile:ProfileScreen", "Loading:ShellFixtureLoading"]
        property var initPopups: ["ProfileLoginScreen:ProfileLoginPopup", "ProfileLogoutScreen:ProfileLogoutPopup",
            "SettingPopup:ShellFixtureSettingPopup", "ChallengeLoginPopup:ChallengeLoginPopupView",
            "AutoLoginPopup:AutoLoginPopupView"]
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
            }
        ]
    }

    KitBackdrop {
        anchors.fill: parent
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

    AdStatusLabels {
        id: adStatus
    }
}
