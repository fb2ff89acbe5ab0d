import QtQuick
import Tolvane
import Tolvane.Engine

// The in-match testing overlay: buttons that win or lose the match at once, the time since it opened (a
// tap on it refreshes it) and the two advertisement-load notices. Shown only with its developer setting.
Item {
    id: overlay

    anchors.fill: parent
    z: 100

    Behaviour {
        kind: "InternalTestingScript"
    }

    Column {
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14

        KitButton {
            id: winButton

            objectName: "winButton"
            width: 200
            style: "secondary"
            label: "Win"
        }
        KitButton {
            id: loseButton

            objectName: "loseButton"
            width: 200
            style: "secondary"
            label: "Lose"
        }
        KitButton {
            id: timeButton

            objectName: "timeButton"
            width: 200
            style: "icon"
            label: timeText.text
        }
        Label {
            id: timeText

            objectName: "timeText"
            visible: false
            text: "0:00"
        }
        Label {
            id: firstAddLoaded

            objectName: "firstAddLoaded"
            visible: false
            size: "small"
            color: Theme.goldLight
        }
        Label {
            id: secondAddLoaded

            objectName: "secondAddLoaded"
            visible: false
            size: "small"
            color: Theme.goldLight
        }
    }
}
