import QtQuick
import Tolvane

// The goal screens' backdrop: a night sky deepening to maroon, a faint mandala and a header arch with the
// screen's title and the way back.
Item {
    id: backdrop

    property string title
    property alias backButton: back

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "#120C30"
            }
            GradientStop {
                position: 0.6
                color: Theme.indigo
            }
            GradientStop {
                position: 1
                color: "#4A1426"
            }
        }
    }
    Picture {
        width: parent.width * 1.3
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.2
        source: "art/ui/mandala"
        opacity: 0.07
    }
    Picture {
        id: arch

        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        width: 760
        height: 230
        source: "art/ui/arch"

        Label {
            anchors.fill: parent
            anchors.leftMargin: parent.width * 0.14
            anchors.rightMargin: parent.width * 0.14
            anchors.topMargin: parent.height * 0.34
            anchors.bottomMargin: parent.height * 0.1
            text: backdrop.title
            font: "display"
            size: "heading"
            color: Theme.gold
            outline: true
            fit: true
            wrapMode: Text.NoWrap
        }
    }
    KitButton {
        id: back

        objectName: "goalsBack"
        x: 40
        y: 80
        style: "icon"
        icon: "art/ui/icons/back"
    }
}
