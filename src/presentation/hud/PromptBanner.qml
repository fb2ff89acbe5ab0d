import QtQuick
import Tolvane
import Tolvane.Engine

// The reminder of what the player should do now, on a lacquer ribbon over the hand.
Item {
    id: banner

    width: 630
    height: 150

    Behaviour {
        kind: "UserPromptTextAnimation"
        property string useCardOrDiceText: "Play a card or roll the dice"
        property string useDiceText: "Roll the dice"
        property string selectWarriorText: "Choose a warrior to move"
        property string selectDirectionText: "Choose your path"
        property string usePowerText: "Play the card"
    }

    Group {
        id: background

        anchors.fill: parent
        interactable: false
        blocksTouches: false
        Rectangle {
            anchors.fill: parent
            radius: 75
            color: Theme.ink
            Rectangle {
                anchors.fill: parent
                anchors.margins: 6
                radius: 70
                color: Theme.gold
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 6
                    radius: 64
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.maroonLight }
                        GradientStop { position: 1; color: Theme.maroon }
                    }
                }
            }
        }
        Label {
            id: textMP

            anchors.centerIn: parent
            width: parent.width - 60
            height: parent.height - 40
            text: ""
            font: "display"
            size: 44
            wrapMode: Text.NoWrap
            fit: true
            color: Theme.white
            outline: true
        }
    }
}
