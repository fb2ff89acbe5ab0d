import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine

// The match's 3D camera rig: the rig node carries the controller, the perspective camera is its first
// child, `distance` behind the point the rig stands on, and the tracker marks the point the camera looks
// back at after a zoom. The rig's start pose is in world space.
Node {
    id: rig
    property alias camera: camera
    property vector3d startPosition: Qt.vector3d(-0.6, -0.5, 0.13)
    property vector3d startRotation: Qt.vector3d(50, 160, 0)
    property real distance: 0
    property real fieldOfView: 60
    // The match's top view, which the close-ups move as well; none outside a match.
    property var topCamera: null

    Behaviour {
        kind: "CameraController"
        property real rotateSpeed: 240
        property real stopDuration: 0.35
        property vector3d cameraPosition: rig.startPosition
        property vector3d cameraRotation: rig.startRotation
    }
    Behaviour {
        kind: "CameraPositionFinder"
        property var cameraController: rig
        property var cameraController2d: rig.topCamera
        property var camera2d: rig.topCamera
        property real camSpeed: 1.45
    }
    Behaviour {
        kind: "CameraZoomController"
        property var cameraController: rig
        property var cameraPositionFinder: rig
        property var cameraController2d: rig.topCamera
        property var camera2d: rig.topCamera
    }

    PerspectiveCamera {
        id: camera
        position: Qt.vector3d(0, 0, rig.distance)
        fieldOfView: rig.fieldOfView
        clipNear: 0.1
        clipFar: 400
    }

    Node {
        id: positionTracker
    }
}
