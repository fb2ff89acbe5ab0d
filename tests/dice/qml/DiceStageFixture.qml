import QtQuick
import QtQuick3D
import Tolvane.Engine
import Tolvane

// Two seats' die anchors over a floor, a camera that sees both trays, and the match's die.
Item {
    anchors.fill: parent

    View3D {
        anchors.fill: parent
        environment: SceneEnvironment {
            clearColor: "#1B1440"
            backgroundMode: SceneEnvironment.Color
            antialiasingMode: SceneEnvironment.MSAA
        }
        PerspectiveCamera {
            id: camera
            position: Qt.vector3d(0, 10, 9)
            eulerRotation.x: -48
            fieldOfView: 50
            clipNear: 0.1
            clipFar: 100
        }
        LightRig {}
        Model {
            source: "#Rectangle"
            eulerRotation.x: -90
            scale: Qt.vector3d(0.2, 0.2, 1)
            materials: PrincipledMaterial { baseColor: "#0E8C8C"; roughness: 0.9 }
        }
        Node {
            id: anchorA
            position: Qt.vector3d(0, 8, 0)
        }
        Node {
            id: anchorB
            position: Qt.vector3d(3, 8, -2)
        }
        Dice3d {
            id: dice
        }
    }
}
