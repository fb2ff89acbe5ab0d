import QtQuick
import Tolvane
import Tolvane.Engine

// Shown when the game comes back to the foreground: the game dimmed behind, a pulsing word, and Resume.
Item {
    id: overlay

    anchors.fill: parent

    Behaviour {
        id: refocus

        kind: "RefocusScreen"
        property string screenName: "None"
        property Item popupRoot: card
    }

    Group {
        id: blurBackground

        anchors.fill: parent
        alpha: 0
        KitBackdrop {
            anchors.fill: parent
            opacity: 0.92
        }
    }

    Group {
        id: card

        width: parent.width
        height: parent.height

        Panel {
            anchors.centerIn: parent
            width: 900
            height: 760
            style: "lacquer"
            title: "Welcome Back"

            Label {
                id: reloadingText

                anchors.horizontalCenter: parent.horizontalCenter
                y: 90
                width: parent.width
                text: "Reloading the battlefield…"
                size: "heading"
                color: Theme.goldLight
            }
            KitButton {
                id: resumeButton

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 30
                width: 420
                label: "Resume"
                icon: "art/ui/icons/play"
            }
        }
    }
}
