import QtQuick
import QtQuick3D
import Tolvane.Engine
import Tolvane

// The match's die come to rest in its tray on a stretch of lacquered floor, seen from the match camera.
Item {
    width: 540
    height: 960
    readonly property alias camera: camera

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#1B1440" }
            GradientStop { position: 1.0; color: "#3A2466" }
        }
    }
    View3D {
        anchors.fill: parent
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
        }
        PerspectiveCamera {
            id: camera
            position: Qt.vector3d(0, 9, 8.4)
            eulerRotation.x: -50
            fieldOfView: 42
            clipNear: 0.1
            clipFar: 100
        }
        LightRig {}
        Model {
            geometry: RoundedBoxMesh { size: Qt.vector3d(7.4, 0.4, 7.4); radius: 0.12; steps: 2; colour: "#6E1423" }
            y: -0.2
            materials: DefaultMaterial { vertexColorsEnabled: true }
            receivesShadows: true
        }
        Model {
            geometry: RoundedBoxMesh { size: Qt.vector3d(6.6, 0.1, 6.6); radius: 0.04; steps: 1; colour: "#0E8C8C" }
            y: 0.02
            materials: DefaultMaterial { vertexColorsEnabled: true }
            receivesShadows: true
        }
        Node {
            id: anchor
            objectName: "anchor"
            y: 4
        }
        Dice3d {
            objectName: "dice"
        }
    }
}
