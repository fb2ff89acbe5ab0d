import QtQuick
import Tolvane

// The night sky behind the kit page: indigo deepening upwards, a great faint mandala and a low glow.
Item {
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "#120C30"
            }
            GradientStop {
                position: 0.55
                color: Theme.indigo
            }
            GradientStop {
                position: 1
                color: "#3B1A4A"
            }
        }
    }
    Picture {
        width: parent.width * 1.3
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.18
        source: "art/ui/mandala"
        opacity: 0.06
    }
}
