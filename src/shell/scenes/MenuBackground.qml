import QtQuick
import Tolvane
import Tolvane.Engine

// Behind every menu screen: the looping film of the terrace above the clouds, under a soft veil so that
// panels read over it, and the painted still that shows until the film plays.
Item {
    id: background

    Behaviour {
        kind: "UIBackground"
        property Item _rawImage: film
        property Item backgroundImage: still
    }

    VideoView {
        id: film

        anchors.fill: parent
        visible: false
    }
    Rectangle {
        anchors.fill: parent
        visible: film.visible
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(0.106, 0.078, 0.251, 0.35)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(0.106, 0.078, 0.251, 0.6)
            }
        }
    }
    Group {
        id: still

        anchors.fill: parent
        KitBackdrop {
            anchors.fill: parent
        }
    }
}
