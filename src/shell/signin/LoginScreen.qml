import QtQuick
import Tolvane
import Tolvane.Engine

// The login screen: the game's crest over a night sky, a row of warriors' portraits, and the two ways in.
Group {
    id: root

    anchors.fill: parent

    Behaviour {
        kind: "LoginScreen"
        property string screenName: "Login"
        property list<Item> screenCanvasGroup: [root]
        property string guestCaption: "Play as Guest"
        property string gamesCaption: "Sign in with Games"
        property string loggingInText: "Please wait"
    }

    Effects {
        id: shineEffect

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.12
        width: 900
        height: 520
        shineColor: Theme.goldLight
        Label {
            anchors.centerIn: parent
            width: parent.width
            text: "Tolvane"
            font: "display"
            size: 200
            color: Theme.gold
            outline: true
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.12 + 430
        width: 860
        text: "Race to the castle. Raid it first."
        size: "heading"
        color: Theme.parchment
        outline: true
    }

    Row {
        id: portraits

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.42
        spacing: -40
        Repeater {
            model: ["arjun", "draupadi", "bheem", "kunti", "karn"]
            delegate: Picture {
                required property string modelData
                required property int index
                width: index === 2 ? 300 : 240
                height: width
                y: (300 - width) / 2
                z: index === 2 ? 1 : 0
                source: "art/avatars/" + modelData
            }
        }
    }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.08
        width: 900
        height: 620
        style: "lacquer"
        title: "Welcome"

        Column {
            anchors.centerIn: parent
            spacing: 40
            KitButton {
                id: googlePlayLoginButton
                objectName: "googlePlayLoginButton"
                width: 740
                label: "Sign in with Games"
                icon: "art/ui/icons/play"
            }
            KitButton {
                id: guestLoginButton
                objectName: "guestLoginButton"
                width: 740
                style: "secondary"
                label: "Play as Guest"
            }
        }
    }
}
