import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine

// The match's 3D camera rig: the rig node carries the controller, the perspective camera is its first
// child, and the tracker marks the point the camera looks back at after a zoom.
Node {
    id: rig
    property alias camera: camera

    Behaviour {
        kind: "CameraController"
        property real rotateSpeed: 240
        property real stopDuration: 0.35
    }
    Behaviour {
        kind: "CameraPositionFinder"
        property var cameraController: rig
        property real camSpeed: 1.45
    }
    Behaviour {
        kind: "CameraZoomController"
        property var cameraController: rig
        property var cameraPositionFinder: rig
    }

    PerspectiveCamera {
        id: camera
        fieldOfView: 60
        clipNear: 0.1
        clipFar: 400
    }

    Node {
        id: positionTracker
    }
}
