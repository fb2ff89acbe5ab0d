import QtQuick
import QtMultimedia
import Tolvane
import Tolvane.Engine

// Before the tutorial match: a still of the battlefield with a pulsing sand-glass, then the cut-scene, then
// the start button under its shine.
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "FtueStartScreen"
        property string screenName: "FtueScreen"
        property string goBackScreen: "Home"
        property list<Item> screenCanvasGroup: [root]
        property string clip: "video/tutorial_cutscene"
        property real clipSeconds: 9
        property real prepareTimeout: 6
        property string startGameClip: "sound/ui/start"
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.indigo
    }
    VideoView {
        id: _videoPlayer

        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
    }
    Group {
        id: placeHolderImage

        anchors.fill: parent
        Picture {
            anchors.centerIn: parent
            width: 900
            height: 900
            source: "art/tutorials/slide_1"
        }
        Picture {
            id: loadingImage

            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 + 520
            width: 220
            height: 220
            source: "art/tutorials/narrator"
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 + 760
            width: 700
            height: 100
            size: "heading"
            color: Theme.parchment
            outline: true
            text: "The sage is on his way…"
        }
    }
    Group {
        id: startButtonGroup

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 420
        width: 560
        height: 180
        Effects {
            id: shineEffect

            anchors.fill: parent
            shineColor: "white"
            KitButton {
                id: _startButton
                objectName: "tutorialStart"
                anchors.fill: parent
                label: "Start"
                icon: "art/ui/icons/play"
            }
        }
    }
}
