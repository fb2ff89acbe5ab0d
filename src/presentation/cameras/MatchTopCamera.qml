import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine

// The match's top view: a perspective camera looking straight down (its field of view is tweened by
// the close-ups), `aboveBoard` above the board and fitted to the screen when it starts.
PerspectiveCamera {
    id: top
    property real aboveBoard: 7.5
    // How far its resting point lies from the board's centre towards the player's side.
    property real towardsPlayer: 0

    eulerRotation.x: -90
    clipNear: 0.1
    clipFar: 400

    Behaviour {
        kind: "CameraController2d"
        property real initalZoom: top.aboveBoard
    }
    Behaviour {
        kind: "ResolutionHandler"
        property real horizontalFoV: 43
        property bool isPrespectiveView: true
    }
}
