import QtQuick
import Tolvane

// One favourite of the profile: a parchment niche under a maroon ribbon with the favourite's kind, its
// picture in a gold-ringed medallion and its name; before there is one, a question mark and a note to play
// more.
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
        border.color: Theme.goldDark
        border.width: 6
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Theme.parchment
            }
            GradientStop {
                position: 1
                color: Theme.parchmentDark
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 12
            radius: Theme.radius - 8
            color: "transparent"
            border.color: Theme.gold
            border.width: 2
        }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        width: parent.width - 44
        height: 60
        radius: 14
        color: Theme.maroon
        border.color: Theme.gold
        border.width: 3
        Label {
            anchors.fill: parent
            text: fav.caption
            size: "small"
            font: "display"
            color: Theme.goldLight
            fit: true
        }
    }
    Rectangle {
        id: medallion

        anchors.horizontalCenter: parent.horizontalCenter
        y: 92
        width: 190
        height: 190
        radius: width / 2
        color: Theme.indigo
        border.color: Theme.gold
        border.width: 8
        Picture {
            anchors.fill: parent
            anchors.margins: 14
            source: "art/ui/mandala"
            opacity: 0.25
        }
        Label {
            anchors.centerIn: parent
            visible: noteLabel.visible
            text: "?"
            font: "display"
            size: "title"
            color: Theme.goldLight
            outline: true
            opacity: 0.8
        }
    }
    Picture {
        id: art
        anchors.centerIn: medallion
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
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 18
        width: parent.width - 40
        height: 80
        size: "small"
        color: Theme.inkSoft
        fit: true
        text: "Play more to find out"
    }
}
