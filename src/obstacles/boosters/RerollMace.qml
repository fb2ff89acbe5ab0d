pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine

// The re-roll's mace over the die: a gold-banded club with a studded head, swung about its grip and faded
// in and out by `dissolve`.
Node {
    id: mace
    property real swing: 0     // degrees about the grip: negative winds back, the smash is about 95
    property real dissolve: 1  // 1 gone, 0 whole

    visible: mace.dissolve < 0.99

    // The grip stands behind and above the die; the club swings down onto it.
    Node {
        y: 0.45
        z: -0.35
        eulerRotation.x: mace.swing
        Model {
            geometry: LatheMesh {
                profile: [Qt.vector2d(0, 0), Qt.vector2d(0.05, 0), Qt.vector2d(0.045, 0.55), Qt.vector2d(0, 0.56)]
                segments: 10
            }
            materials: PrincipledMaterial {
                baseColor: "#6E1423"
                opacity: 1 - mace.dissolve
            }
        }
        Model {
            y: 0.52
            geometry: LatheMesh {
                profile: [Qt.vector2d(0, 0), Qt.vector2d(0.16, 0.06), Qt.vector2d(0.22, 0.22), Qt.vector2d(0.16, 0.38),
                    Qt.vector2d(0, 0.42)]
                segments: 14
            }
            materials: PrincipledMaterial {
                baseColor: "#F6D06F"
                metalness: 0.5
                roughness: 0.3
                opacity: 1 - mace.dissolve
            }
        }
        Repeater3D {
            model: 8
            delegate: Model {
                id: stud
                required property int index
                readonly property real angle: stud.index * Math.PI / 4
                source: "#Cone"
                x: Math.cos(angle) * 0.21
                z: Math.sin(angle) * 0.21
                y: 0.74
                eulerRotation: Qt.vector3d(0, -angle * 180 / Math.PI, -90)
                scale: Qt.vector3d(0.0006, 0.001, 0.0006)
                materials: PrincipledMaterial {
                    baseColor: "#F7EBCF"
                    opacity: 1 - mace.dissolve
                }
            }
        }
    }
}
