import QtQuick
import Tolvane

// The kit's one button: a bevelled lacquer face in a gold rim that dips and sounds on every press.
// Styles: "primary" saffron, "secondary" peacock, "danger" maroon, "icon" a round gold medallion.
Item {
    id: button

    property bool interactable: true
    property string label
    // An icon address, as "art/ui/icons/play".
    property string icon
    property string style: "primary"
    property string pressSound: Theme.tapSound
    property var labelSize: style === "icon" ? "small" : "heading"
    readonly property bool live: touch.live
    readonly property bool down: touch.pressed && live

    signal clicked

    readonly property var palette: ({
            "primary": [Theme.saffronLight, Theme.saffron, Theme.saffronDark],
            "secondary": [Theme.peacockLight, Theme.peacock, Theme.peacockDark],
            "danger": [Theme.maroonLight, Theme.maroon, "#3E0A14"],
            "icon": [Theme.indigoLight, Theme.indigo, "#0E0A24"]
        })
    // Disabled, the face goes a dark grey under light lettering, so that it still reads.
    readonly property var tones: (palette[style] || palette.primary).map(
                                     c => live ? c : Qt.darker(Theme.greyed(Qt.color(c)), 1.6))
    readonly property real lip: 12
    // How far a label keeps from the edges; a small square button (a wallet's plus) keeps less.
    readonly property real margin: Math.min(36, width / 8)

    implicitHeight: Theme.buttonHeight
    implicitWidth: style === "icon" ? Theme.buttonHeight : Math.max(360, content.implicitWidth + 2 * 70)

    KitButtonFace {
        anchors.fill: parent
        tones: button.tones
        live: button.live
        lip: button.lip
        faceY: face.y
        radius: face.radius
        glaze: button.down ? 0.12 : 0.24
    }

    // Where the face stands (it sinks onto the lip when pressed) and its body, for the label.
    Item {
        id: face

        readonly property real radius: button.style === "icon" ? height / 2 : 34

        y: button.down ? button.lip - 3 : 0
        width: parent.width
        height: parent.height - button.lip

        Behavior on y {
            NumberAnimation {
                duration: Theme.quick
            }
        }

        Item {
            id: body

            anchors.fill: parent
            anchors.margins: 13
        }

        Row {
            id: content

            objectName: "labelRow"
            anchors.centerIn: body
            anchors.verticalCenterOffset: -2
            spacing: Theme.gapSmall
            // A label too long for the face shrinks rather than crowding the rim: it keeps `margin` clear
            // of the button's edges.
            scale: Math.min(1, (button.width - 2 * button.margin) / Math.max(1, implicitWidth))

            Picture {
                visible: button.icon.length > 0
                source: button.icon
                width: button.style === "icon" ? face.height * 0.56 : face.height * 0.5
                height: width
                anchors.verticalCenter: parent.verticalCenter
                color: button.live ? "white" : Theme.ashLight
            }

            Label {
                visible: button.label.length > 0
                text: button.label
                font: "display"
                size: button.labelSize
                color: button.live ? Theme.white : Theme.parchment
                outline: true
                wrapMode: Text.NoWrap
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    TouchArea {
        id: touch

        control: button
        onPressed: if (live)
            Theme.playSound(button.pressSound)
        onClicked: if (live)
            button.clicked()
    }
}
