import QtQuick
import Tolvane

// The parchment well with an ink and gold edge shared by the text entry and the drop-down.
Rectangle {
    id: frame

    property bool live: true
    property bool focused: false

    radius: 26
    color: Theme.ink
    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: parent.radius - 4
        color: frame.focused ? Theme.saffron : frame.live ? Theme.goldDark : Theme.ash
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 10
        radius: parent.radius - 10
        gradient: Gradient {
            GradientStop {
                position: 0
                color: frame.live ? Theme.parchmentDark : Theme.ashLight
            }
            GradientStop {
                position: 0.25
                color: frame.live ? Theme.parchment : Theme.ashLight
            }
        }
    }
}
