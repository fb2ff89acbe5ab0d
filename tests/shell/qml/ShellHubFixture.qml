import QtQuick
import Tolvane
import Tolvane.Engine

// The main scene's layers with test screens: the login and the map ship with the scene, the rest arrive by
// line-up.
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
        kind: "AsyncScreenLoader"
        property var initScreens: ["Login:ShellFixtureLogin", "LevelSelectionScreen:ShellFixtureLevelSelectionScreen",
            "ProfileEdit:ShellFixtureProfileEdit", "Loading:ShellFixtureLoading", "Black:ShellFixtureBlack"]
        property var initPopups: ["SettingPopup:ShellFixtureSettingPopup", "InternetUnavailable:InternetUnavailablePopup"]
        property var lineUps: [
            {
                firstBatch: ["GameOver:ShellFixtureGameOver", "Home:ShellFixtureHome"],
                popups: ["RateUS:ShellFixtureRateUS", "OfferZoneInfo:ShellFixtureOfferZoneInfo"],
                thirdBatch: ["CollectionScreen:ShellFixtureCollectionScreen"]
            },
            {
                firstBatch: ["Home:ShellFixtureHome"],
                popups: [],
                thirdBatch: []
            },
            {
                firstBatch: ["CollectionScreen:ShellFixtureCollectionScreen"],
                popups: ["RateUS:ShellFixtureRateUS"],
                thirdBatch: []
            }
        ]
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
