import QtQuick
import Tolvane
import Tolvane.Engine

// One fighter's card on the versus screen: the warrior's portrait in an arch of its colour, the shown name
// with its flag, and the warrior's name; a turning mandala stands in while the search goes on.
Group {
    id: cardRoot

    property bool large: false

    width: large ? 620 : 470
    height: large ? 800 : 640

    Behaviour {
        kind: "VersusCard"
        property Item cardRoot: cardRoot
        property Item playerObject: playerObject
        property Item badge: badge
        property Item playerName: playerName
        property Item warriorSelected: warriorSelected
        property Item warriorFrame: warriorFrame
        property Item warriorCharcName: warriorCharcName
        property Item avatarIcon: avatarIcon
        property Item flagImage: flagImage
        property Item loadingIcon: loadingIcon
    }

    Panel {
        anchors.fill: parent
        style: "lacquer"
        padding: 30
    }

    Item {
        id: loadingIcon

        anchors.centerIn: parent
        width: 260
        height: 260
        Picture {
            anchors.fill: parent
            source: "art/ui/mandala"
            color: Theme.gold
            RotationAnimation on rotation {
                from: 0
                to: 360
                duration: 3000
                loops: Animation.Infinite
                running: loadingIcon.visible
            }
        }
        Label {
            anchors.top: parent.bottom
            anchors.topMargin: 20
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Searching..."
            size: "small"
            color: Theme.parchment
        }
    }

    Item {
        id: playerObject

        anchors.fill: parent
        visible: false

        Rectangle {
            id: warriorFrame

            property color tone: Theme.saffron

            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            width: parent.width - 120
            height: width
            radius: width / 2
            color: Qt.darker(tone, 1.6)
            border.color: Theme.gold
            border.width: 10
            Rectangle {
                anchors.fill: parent
                anchors.margins: 22
                radius: width / 2
                color: warriorFrame.tone
                opacity: 0.85
            }
            // The warrior's painted portrait, breathing while the opponents are found.
            WarriorPortrait {
                id: warriorSelected

                anchors.centerIn: parent
                width: parent.width - 56
                height: parent.height - 56
            }
        }

        Item {
            id: badge

            anchors.right: warriorFrame.right
            anchors.bottom: warriorFrame.bottom
            width: 150
            height: 150
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.parchment
                border.color: Theme.gold
                border.width: 6
            }
            Picture {
                id: avatarIcon

                anchors.fill: parent
                anchors.margins: 14
            }
        }

        // The flag and the shown name, inside the card's frame: a long name shrinks, then ends in an ellipsis.
        Row {
            id: nameRow

            readonly property real room: parent.width - 90

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: warriorFrame.bottom
            anchors.topMargin: 24
            spacing: 14
            Label {
                id: flagImage

                plain: true
                size: "heading"
            }
            Label {
                id: playerName

                objectName: "versusName"
                plain: true
                width: Math.min(implicitWidth, nameRow.room - (flagImage.visible ? flagImage.width + nameRow.spacing : 0))
                font: "display"
                size: cardRoot.large ? "heading" : "body"
                color: Theme.goldLight
                outline: true
                fit: true
                wrapMode: Text.NoWrap
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
        Label {
            id: warriorCharcName

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 36
            size: "small"
            color: Theme.parchment
        }
    }
}
