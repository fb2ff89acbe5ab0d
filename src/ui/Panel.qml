import QtQuick
import Tolvane

// A framed surface: a parchment or lacquer body with a mandala in it, inside a beaded gold frame with lotus
// corners; a title sits in a cusped arch that rises over the top edge. A panel is solid to the touch.
Item {
    id: panel

    property string style: "parchment"
    property string title
    default property alias content: inside.data
    property real padding: 80
    readonly property bool lacquer: style === "lacquer"
    readonly property bool hasTitle: title.length > 0
    // How far the arch rises above the panel's top edge.
    readonly property real crestRise: hasTitle ? arch.height * 0.6 : 0

    implicitWidth: 900
    implicitHeight: 900

    MouseArea {
        anchors.fill: parent
    }

    Rectangle {
        x: 6
        y: 18
        width: parent.width
        height: parent.height
        radius: 44
        color: Qt.rgba(0.1, 0.05, 0.02, 0.45)
    }

    Rectangle {
        id: body

        anchors.fill: parent
        anchors.margins: 30
        radius: 20
        gradient: Gradient {
            GradientStop {
                position: 0
                color: panel.lacquer ? "#8C1D30" : "#FBF3DE"
            }
            GradientStop {
                position: 0.6
                color: panel.lacquer ? Theme.maroon : Theme.parchment
            }
            GradientStop {
                position: 1
                color: panel.lacquer ? "#420A16" : Theme.parchmentDark
            }
        }
    }

    Picture {
        anchors.centerIn: body
        width: Math.min(body.width, body.height) * 0.82
        height: width
        source: "art/ui/mandala"
        opacity: panel.lacquer ? 0.2 : 0.16
    }

    BorderImage {
        anchors.fill: parent
        source: Theme.assetUrl("art/ui/panel_frame", ".svg")
        border.left: 100
        border.right: 100
        border.top: 100
        border.bottom: 100
        horizontalTileMode: BorderImage.Round
        verticalTileMode: BorderImage.Round
    }

    Item {
        id: inside

        anchors.fill: parent
        anchors.margins: panel.padding
        anchors.topMargin: panel.padding + (panel.hasTitle ? arch.height - panel.crestRise : 0)
    }

    Picture {
        id: arch

        visible: panel.hasTitle
        width: Math.min(panel.width - 120, 780)
        height: width * 230 / 760
        anchors.horizontalCenter: parent.horizontalCenter
        y: -panel.crestRise
        source: "art/ui/arch"
        preserveAspect: false

        Label {
            anchors.fill: parent
            anchors.leftMargin: parent.width * 0.14
            anchors.rightMargin: parent.width * 0.14
            anchors.topMargin: parent.height * 0.34
            anchors.bottomMargin: parent.height * 0.1
            text: panel.title
            font: "display"
            size: "heading"
            color: Theme.gold
            outline: true
            fit: true
            wrapMode: Text.NoWrap
        }
    }
}
