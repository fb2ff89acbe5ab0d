import QtQuick
import QtQuick3D
import Tolvane.Engine

// A flat lens straight above two holders apart, and a red block on the first, on black.
Item {
    anchors.fill: parent

    View3D {
        anchors.fill: parent
        camera: camera
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: "black"
        }
        OrthographicCamera {
            id: camera
            position: Qt.vector3d(0, 50, 0)
            eulerRotation.x: -90
        }
        Node {
            id: first
            position: Qt.vector3d(-80, 0, 0)
            Node {
                id: block
                // A mesh of the game's own kind: its arrays go to the renderer once.
                Model {
                    geometry: RoundedBoxMesh { size: Qt.vector3d(20, 20, 20); radius: 2; colour: "red" }
                    materials: DefaultMaterial { vertexColorsEnabled: true; lighting: DefaultMaterial.NoLighting }
                }
            }
        }
        Node {
            id: second
            position: Qt.vector3d(80, 0, 0)
        }
    }
}
