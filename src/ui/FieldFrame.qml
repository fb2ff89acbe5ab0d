import QtQuick

// The parchment well with an ink and gold edge shared by the text entry and the drop-down.
Rectangle {
    property bool live: true
    property bool focused: false

    radius: 26
    color: Theme.ink
    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        radius: parent.radius - 4
        color: parent.focused ? Theme.saffron : parent.live ? Theme.goldDark : Theme.ash
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 10
        radius: parent.radius - 10
        gradient: Gradient {
            GradientStop {
                position: 0
                color: parent.live ? Theme.parchmentDark : Theme.ashLight
            }
            GradientStop {
                position: 0.25
                color: parent.live ? Theme.parchment : Theme.ashLight
            }
        }
    }
}
