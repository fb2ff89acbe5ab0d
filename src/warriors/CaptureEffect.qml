import QtQuick
import QtQuick3D
import Tolvane.Engine
import Tolvane

// The capture effect of one weapon skin, over a captured warrior: the weapon on its pivot beside the head,
// or the flames or blast that burst round it. Hidden until a capture shows it.
Node {
    id: effect
    property int weapon: 0  // WeaponType
    visible: false

    Behaviour {
        kind: "CaptureVfx"
        property int weapon: effect.weapon
        property real strikeDuration: effect.weapon === 3 || effect.weapon === 4 ? 0.45 : 0.3
    }

    // The mace, sword, trident and axe swing or thrust from a pivot beside the head.
    Node {
        id: strike
        x: effect.weapon === 2 ? 0 : 0.26
        y: effect.weapon === 2 ? 1.05 : 0.3
        eulerRotation.x: effect.weapon === 2 ? 180 : 0
        WarriorWeapon {
            visible: effect.weapon <= 2 || effect.weapon === 5
            kind: [0, 8, 2, 0, 0, 9][Math.min(effect.weapon, 5)]
            scale: Qt.vector3d(2.4, 2.4, 2.4)
        }
        // Fire: three tongues of flame round the feet.
        Model {
            visible: effect.weapon === 3
            y: -0.25
            scale: Qt.vector3d(1.6, 1.6, 1.6)
            geometry: MergedMesh {
                LatheMesh { profile: [Qt.vector2d(0, 0), Qt.vector2d(0.07, 0.02), Qt.vector2d(0.05, 0.12),
                                      Qt.vector2d(0.02, 0.2), Qt.vector2d(0, 0.26)]
                            colours: ["#C0262D", "#F29E1F", "#F6D06F", "#F7EBCF"]; segments: 7
                            copies: [Qt.vector3d(-0.12, 0, 0), Qt.vector3d(0.12, 0, 0.04), Qt.vector3d(0, 0, -0.12)] }
            }
            materials: WarriorMaterial { emissionColor: "#6E2A08" }
        }
        // Blast: a star of shards.
        Model {
            visible: effect.weapon === 4
            y: 0.1
            geometry: ExtrusionMesh {
                outline: [Qt.vector2d(0, 0.3), Qt.vector2d(0.07, 0.09), Qt.vector2d(0.28, 0.09), Qt.vector2d(0.11, -0.04),
                          Qt.vector2d(0.18, -0.25), Qt.vector2d(0, -0.12), Qt.vector2d(-0.18, -0.25),
                          Qt.vector2d(-0.11, -0.04), Qt.vector2d(-0.28, 0.09), Qt.vector2d(-0.07, 0.09)]
                height: 0.04
                bevel: 0.015
                sideColour: "#C0262D"
                topColour: "#F6D06F"
            }
            materials: WarriorMaterial { emissionColor: "#5A3008" }
        }
    }
}
