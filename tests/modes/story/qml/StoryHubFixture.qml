import QtQuick
import Tolvane
import Tolvane.Engine

// The main scene's layers with the story book and its popups registered.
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
        property var initScreens: ["Home:ShellFixtureHome", "StoryPuzzleScreen:StoryScreen"]
        property var initPopups: ["StoryHelpPopup:StoryHelpPopup", "HintBuyPopup:HintBuyPopup"]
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

    AdStatusLabels {
        id: adStatus
    }
}
