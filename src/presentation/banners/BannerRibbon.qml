import QtQuick
import Tolvane

// The backdrop of a banner: a lacquered ribbon across the screen with gold bands and a mandala at each end.
// "raid" is maroon, "turn" indigo, "power" a darker lacquer for lines of text.
Item {
    id: ribbon

    property string look: "raid"
    readonly property color body: look === "turn" ? Theme.indigo : look === "power" ? "#3A0C16" : Theme.maroon

    clip: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.lighter(ribbon.body, 1.5) }
            GradientStop { position: 0.5; color: ribbon.body }
            GradientStop { position: 1; color: Qt.darker(ribbon.body, 1.6) }
        }
    }
    Rectangle {
        width: parent.width
        height: Math.min(14, ribbon.height * 0.08)
        y: ribbon.height * 0.06
        color: Theme.gold
        border.color: Theme.goldDark
        border.width: 2
    }
    Rectangle {
        width: parent.width
        height: Math.min(14, ribbon.height * 0.08)
        y: ribbon.height * 0.94 - height
        color: Theme.gold
        border.color: Theme.goldDark
        border.width: 2
    }
    Picture {
        width: Math.min(ribbon.height * 0.9, 280)
        height: width
        anchors.verticalCenter: parent.verticalCenter
        x: -width * 0.35
        source: "art/ui/mandala"
        color: Theme.gold
        opacity: 0.55
    }
    Picture {
        width: Math.min(ribbon.height * 0.9, 280)
        height: width
        anchors.verticalCenter: parent.verticalCenter
        x: ribbon.width - width * 0.65
        source: "art/ui/mandala"
        color: Theme.gold
        opacity: 0.55
    }
}
