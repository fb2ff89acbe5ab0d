import QtQuick
import Tolvane
import Tolvane.Engine

// The first scene: it wakes the long-lived managers and moves straight on to the splash.
Item {
    id: boot

    Rectangle {
        anchors.fill: parent
        color: Theme.indigo
    }

    Item {
        id: managers

        Behaviour {
            kind: "DevSettings"
        }
        Behaviour {
            kind: "EngagementManager"
        }
        Behaviour {
            kind: "AudioController"
        }
    }

    Behaviour {
        kind: "BootStrapScene"
    }
}
