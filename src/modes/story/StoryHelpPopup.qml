import QtQuick
import Tolvane
import Tolvane.Engine

// How to read the story book.
Item {
    id: popup

    anchors.fill: parent

    Behaviour {
        kind: "StoryHelpPopup"
        property string screenName: "StoryHelpPopup"
        property list<Item> backControls: [backButton]
        property Item popupRoot: card
    }
    Group {
        id: card

        width: parent.width
        height: parent.height
        Panel {
            anchors.centerIn: parent
            width: 960
            height: 1180
            style: "parchment"
            title: "How to Read"

            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 60
                width: 780
                spacing: 36
                Label {
                    width: parent.width
                    text: "Each page tells a part of the tale in five lines, but the lines are out of order."
                }
                Label {
                    width: parent.width
                    text: "Drag a line up or down into the free place. When every line stands where it belongs, the page is done."
                }
                Label {
                    width: parent.width
                    text: "New pages open as you win battles. A hint marks the lines that stand right."
                }
                KitButton {
                    id: backButton

                    anchors.horizontalCenter: parent.horizontalCenter
                    label: "Got it"
                    width: 400
                }
            }
        }
    }
}
