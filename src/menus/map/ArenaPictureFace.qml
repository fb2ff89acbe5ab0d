import QtQuick
import Tolvane

// The arena's picture inside the popup's round frame: a sky behind the arena's art, blue by day, indigo with
// a moon and stars by night, and grey with a sleeping "Zzz" while the arena rests until it is repaired.
Item {
    id: face

    property string source
    property bool night: false
    property bool asleep: false

    Rectangle {
        anchors.fill: parent
        anchors.margins: 28
        radius: width / 2
        gradient: Gradient {
            GradientStop {
                position: 0
                color: face.asleep ? "#8C8A93" : face.night ? Theme.indigo : "#9ED8E8"
            }
            GradientStop {
                position: 1
                color: face.asleep ? "#C9C2B4" : face.night ? "#3A2D78" : Theme.parchment
            }
        }
    }
    Picture {
        anchors.fill: parent
        anchors.margins: 60
        source: face.source
        color: face.asleep ? "#B9B1A4" : face.night ? "#9C9CD8" : "white"
        grey: face.asleep ? 0.6 : 0
    }
    Item {
        anchors.fill: parent
        visible: face.night && !face.asleep
        // Up on the left, where the arenas' art keeps its sky clear of suns.
        Rectangle {
            x: 120
            y: 110
            width: 90
            height: 90
            radius: 45
            color: Theme.goldLight
        }
        Repeater {
            model: [[250, 90], [330, 150], [200, 200], [450, 260]]
            delegate: Picture {
                required property var modelData
                x: modelData[0]
                y: modelData[1]
                width: 40
                height: 40
                source: "art/ui/sparkle"
            }
        }
    }
    Label {
        anchors.centerIn: parent
        visible: face.asleep
        text: "Zzz"
        font: "display"
        size: "title"
        color: Theme.white
        outline: true
    }
}
