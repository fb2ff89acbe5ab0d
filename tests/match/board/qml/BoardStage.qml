import QtQuick
import QtQuick3D

// A lit view over a board, for the board's tests and pictures: boards are built under `stageRoot`.
Item {
    id: stage
    width: 1080
    height: 2340

    View3D {
        anchors.fill: parent
        camera: camera
        environment: SceneEnvironment {
            clearColor: "#1B1440"
            backgroundMode: SceneEnvironment.Color
            antialiasingMode: SceneEnvironment.MSAA
        }
        PerspectiveCamera {
            id: camera
            position: Qt.vector3d(0, 11, 7)
            eulerRotation.x: -58
            clipNear: 0.1
            clipFar: 100
            fieldOfView: 50
        }
        DirectionalLight {
            eulerRotation: Qt.vector3d(-50, -30, 0)
            color: "#FFE7C2"
            brightness: 1.3
        }
        DirectionalLight {
            eulerRotation: Qt.vector3d(-30, 150, 0)
            color: "#7FA8FF"
            brightness: 0.45
        }
        Node {
            id: stageRoot
            objectName: "stageRoot"
        }
    }
}
