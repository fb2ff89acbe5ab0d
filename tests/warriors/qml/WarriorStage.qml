import QtQuick
import QtQuick3D
import Tolvane

// A lit view over a small board for the warriors' tests and pictures; cells and pieces go under `stageRoot`.
Item {
    id: stage
    width: 1080
    height: 2340
    property alias camera: camera

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1B1440" }
            GradientStop { position: 0.5; color: "#3A2466" }
            GradientStop { position: 1.0; color: "#6E1423" }
        }
    }
    View3D {
        anchors.fill: parent
        camera: camera
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            antialiasingMode: SceneEnvironment.MSAA
        }
        PerspectiveCamera {
            id: camera
            position: Qt.vector3d(0, 7.2, 5.4)
            eulerRotation.x: -52
            clipNear: 0.1
            clipFar: 100
            fieldOfView: 45
        }
        LightRig {
            shadowSize: 5
        }
        Node {
            id: stageRoot
            objectName: "stageRoot"
        }
    }
}
