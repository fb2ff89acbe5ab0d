import QtQuick
import Tolvane

// One favourite of the profile: a framed picture with its name, or a note to play more.
Item {
    id: fav

    property string caption
    property alias picture: art
    property alias name: nameLabel
    property alias note: noteLabel

    width: 290
    height: 380

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.parchmentDark
        border.color: Theme.goldDark
        border.width: 6
    }
    Label {
        y: 14
        width: parent.width
        text: fav.caption
        size: "small"
        font: "display"
        color: Theme.maroon
    }
    Picture {
        id: art
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        width: 200
        height: 200
    }
    Label {
        id: nameLabel
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20
        width: parent.width
        size: "small"
    }
    Label {
        id: noteLabel
        anchors.centerIn: parent
        width: parent.width - 30
        size: "small"
        color: Theme.inkSoft
        text: "Play more to find out"
    }
}
