import QtQuick
import Tolvane
import Tolvane.Engine

// The main scene's layers with the warrior choice between stand-ins for the road, the versus screen, the
// puzzles and the shop, the wallet it pays with and the analytics it reports to.
Item {
    id: main

    anchors.fill: parent

    Behaviour {
        kind: "DevSettings"
    }
    Behaviour {
        kind: "DataManager"
    }
    Behaviour {
        kind: "EngagementManager"
    }
    Behaviour {
        kind: "BoosterManager"
    }
    Behaviour {
        kind: "UserInterface"
        property Item firstAddLoaded: adStatus.firstAddLoaded
        property Item secondAddLoaded: adStatus.secondAddLoaded
        property Item firstRewardAdLoaded: adStatus.firstRewardAdLoaded
        property Item secondRewardAdLoaded: adStatus.secondRewardAdLoaded
        property Item lastTimeSave: adStatus.lastTimeSave
    }
    Behaviour {
        kind: "ShopManager"
    }
    Behaviour {
        kind: "WarriorLevelManager"
    }
    Behaviour {
        kind: "AsyncScreenLoader"
        property var initScreens: ["Login:ShellFixtureLogin", "LevelSelectionScreen:ShellFixtureLevelSelectionScreen",
            "LevelRoadScreen:RosterLevelRoadScreen", "ChooseWarrior:ChooseWarrior", "Loading:RosterLoading",
            "JigSawLevelSelectionScreen:RosterJigSawLevelSelectionScreen", "CollectionScreen:CollectionScreen"]
        property var initPopups: ["ShopScreen:RosterShopScreen", "WarriorLevelPopup:WarriorLevelPopup",
            "WarriorBuyPopup:WarriorBuyPopup"]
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

    PresenterLayer {
        anchors.fill: parent
    }

    AdStatusLabels {
        id: adStatus
    }
}
