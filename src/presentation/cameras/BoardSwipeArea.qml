import QtQuick
import Tolvane
import Tolvane.Engine

// The screen area over the board that takes swipes: it lies under the HUD, so presses on the HUD stay
// there. `cameraController` is the match's 3D rig.
Item {
    id: area
    anchors.fill: parent
    property var cameraController: null

    Behaviour {
        kind: "SwipeManager"
        property var cameraController: area.cameraController
        property bool detectSwipeOnlyAfterRelease: false
    }
}
