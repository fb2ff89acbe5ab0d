import QtQuick
import Tolvane.Engine

// The core services' managers, which every screen and match reaches: the developer settings, the audio hub
// and the analytics and reminders. Each keeps this node across scene loads.
Item {
    Behaviour {
        kind: "DevSettings"
    }
    Behaviour {
        kind: "AudioController"
    }
    Behaviour {
        kind: "EngagementManager"
    }
}
