import QtQuick
import Tolvane
import Tolvane.Engine

// The hub's screen while a match runs: the match is drawn by its level scene, so this screen draws nothing
// and lets every touch through.
Item {
    id: screen

    anchors.fill: parent
    enabled: false

    Behaviour {
        kind: "GameScreen"
        property string screenName: "GameScreen"
        property bool skipDefaultTransition: true
    }
}
