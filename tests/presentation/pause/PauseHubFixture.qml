import QtQuick
import Tolvane
import Tolvane.Engine

// The main scene's layers with the match's own screens, and the HUD's hamburger over them.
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
        property var initScreens: ["GameScreen:GameScreen", "PauseScreen:PauseScreen", "HelpScreen:HelpScreen",
            "Loading:ShellFixtureLoading"]
        property var initPopups: []
        property var lineUps: []
    }

    HamburgerMenu {
        id: hamburger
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
