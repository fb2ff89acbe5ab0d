import QtQuick
import Tolvane
import Tolvane.Engine

// The offer of the tutorial match from the home screen's book: the sage under a turning shine asks whether
// to learn the battle again.
Item {
    id: popup

    anchors.fill: parent

    Behaviour {
        kind: "TutorialPopup"
        property string screenName: "TutorialPopupScreen"
        property list<Item> backControls: [closeButton, closeButton2]
        property Item popupRoot: card
        property real backButtonFadeDelay: 1.5
        property string heavy_stone_1: "sound/screens/stone"
    }

    Group {
        id: card

        width: parent.width
        height: parent.height

        Picture {
            id: vuvuvavShine

            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 - 900
            width: 1000
            height: 1000
            source: "art/shell/shine_rays"
            opacity: 0.6
        }
        Panel {
            id: panel

            anchors.centerIn: parent
            width: 920
            height: 1300
            style: "parchment"
            title: "Tutorial"

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 320
                height: 320
                source: "art/tutorials/narrator_glad"
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 340
                width: 740
                height: 260
                size: "heading"
                // Whole words only, and the last three kept together: no "step" left alone on a line.
                text: "Shall the sage Vuvuvav walk you through a battle, <color=#6E1423>step\u00a0by\u00a0step</color>?"
            }
            KitButton {
                id: yesButton
                objectName: "tutorialYes"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 640
                width: 460
                height: 150
                label: "Teach me"
            }
            KitButton {
                id: closeButton
                objectName: "tutorialNo"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 820
                width: 360
                height: 130
                style: "secondary"
                label: "Not now"
            }
        }
        KitButton {
            id: closeButton2
            objectName: "tutorialClose"
            x: panel.x + panel.width - 110
            y: panel.y - 40
            width: 130
            height: 130
            style: "icon"
            icon: "art/ui/icons/close"
        }
    }
}
