import QtQuick
import QtQuick3D
import Tolvane

// A full-canvas view with a camera that looks down +z from behind the origin, two holders turned and
// moved apart, a piece on the first, and a 2D box and label for the handles' tweens.
Item {
    anchors.fill: parent

    View3D {
        id: view
        anchors.fill: parent
        camera: camera
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
        }
        PerspectiveCamera {
            id: camera
            position: Qt.vector3d(0, 0, 500)
            fieldOfView: 60
            clipNear: 1
            clipFar: 5000
        }
        Node {
            id: holderA
            position: Qt.vector3d(100, 50, 0)
            eulerRotation.y: 90
            scale: Qt.vector3d(2, 2, 2)
            Node {
                id: piece
                position: Qt.vector3d(10, 0, 0)
            }
        }
        Model {
            id: toy
            source: "#Cube"
            materials: ToyMaterial {}
        }
        Node {
            id: holderB
            position: Qt.vector3d(-200, 0, -100)
            eulerRotation.z: 45
        }
    }
    Rectangle {
        id: box
        x: 100
        y: 100
        width: 200
        height: 200
        color: "#F29E1F"
    }
    Text {
        id: label
        x: 100
        y: 400
        text: "0"
        color: "#2A1608"
    }
}
