import QtQuick
import QtQuick3D
import Tolvane.Engine
import Tolvane

// The match's die: a carved ivory block with lacquered pips, its tray (colliders only; it travels with
// the die to the seat's anchor) and the spot light that settles above it. Face i + 1 of the die lies along
// the axis the dice count it on: 1 up, 6 down, 2 and 5 across, 3 and 4 along (opposite faces add up to 7).
Node {
    id: root

    property real size: 0.7
    // The skin: faces and pips.
    property color faceColour: "#FBF1DA"
    property color pipColour: "#6E1423"
    property color onePipColour: "#C0262D"

    Node {
        id: walls
    }

    Node {
        id: die
        // The die's look, which steps aside (shrinks away) while a close-up plays and comes back after.
        Node {
            id: dieLook
            Model {
                geometry: MergedMesh {
                    RoundedBoxMesh { size: Qt.vector3d(1, 1, 1); radius: 0.17; steps: 2; colour: root.faceColour }
                    LatheMesh { profile: root.onePip; colours: [root.onePipColour]; segments: 10; copies: root.pips(1, 0) }
                    LatheMesh { profile: root.pip; colours: [root.pipColour]; segments: 10; eulerRotation.z: -90; copies: root.pips(2, 1) }
                    LatheMesh { profile: root.pip; colours: [root.pipColour]; segments: 10; eulerRotation.x: -90; copies: root.pips(3, 2) }
                    LatheMesh { profile: root.pip; colours: [root.pipColour]; segments: 10; eulerRotation.x: 90; copies: root.pips(4, 3) }
                    LatheMesh { profile: root.pip; colours: [root.pipColour]; segments: 10; eulerRotation.z: 90; copies: root.pips(5, 4) }
                    LatheMesh { profile: root.pip; colours: [root.pipColour]; segments: 10; eulerRotation.x: 180; copies: root.pips(6, 5) }
                }
                // Vertex colours, lit, with a lacquer gloss.
                materials: DefaultMaterial {
                    vertexColorsEnabled: true
                    specularAmount: 0.35
                    specularRoughness: 0.25
                }
                castsShadows: true
            }
        }
    }

    // The dust of the first contact and the gold that rings a six: flat rings that widen and fade.
    Model {
        id: contactPuff
        geometry: LatheMesh {
            profile: [Qt.vector2d(0.32, 0), Qt.vector2d(0.5, 0.02), Qt.vector2d(0.42, 0.05), Qt.vector2d(0.3, 0.02)]
            colours: ["#F7EBCF"]
            segments: 16
        }
        materials: DefaultMaterial { vertexColorsEnabled: true; lighting: DefaultMaterial.NoLighting; opacity: 0 }
    }
    Model {
        id: sixGlow
        geometry: LatheMesh {
            profile: [Qt.vector2d(0.36, 0), Qt.vector2d(0.5, 0.015), Qt.vector2d(0.46, 0.04), Qt.vector2d(0.34, 0.015)]
            colours: ["#F6D06F"]
            segments: 20
        }
        materials: DefaultMaterial { vertexColorsEnabled: true; lighting: DefaultMaterial.NoLighting; opacity: 0 }
    }

    SpotLight {
        id: dieLight
        color: "#FFE2A8"
        brightness: 2.5
        coneAngle: 28
        innerConeAngle: 14
    }

    Behaviour {
        kind: "Dice3dEvents"
        property real dieSize: root.size
    }

    // A pip: a shallow lacquered dish sunk into the face.
    readonly property var pip: [Qt.vector2d(0, -0.03), Qt.vector2d(0.11, -0.03), Qt.vector2d(0.1, 0.012),
                                Qt.vector2d(0.07, 0.02), Qt.vector2d(0, 0.016)]

    // The one is a larger dish, as on a carved die.
    readonly property var onePip: [Qt.vector2d(0, -0.03), Qt.vector2d(0.17, -0.03), Qt.vector2d(0.155, 0.012),
                                   Qt.vector2d(0.1, 0.022), Qt.vector2d(0, 0.018)]

    // Pip centres of the face showing `count`, on the axis of face index `face` (as Qt places it: the
    // game's z runs the other way).
    function pips(count, face) {
        const layouts = {
            1: [[0, 0]], 2: [[-1, -1], [1, 1]], 3: [[-1, -1], [0, 0], [1, 1]],
            4: [[-1, -1], [1, -1], [-1, 1], [1, 1]], 5: [[-1, -1], [1, -1], [0, 0], [-1, 1], [1, 1]],
            6: [[-1, -1], [-1, 0], [-1, 1], [1, -1], [1, 0], [1, 1]]
        }
        const normals = [[0, 1, 0], [1, 0, 0], [0, 0, -1], [0, 0, 1], [-1, 0, 0], [0, -1, 0]]
        const n = normals[face]
        const u = n[0] !== 0 ? [0, 1, 0] : [1, 0, 0]
        const v = [n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]]
        const spacing = 0.25, surface = 0.5
        return layouts[count].map(p => Qt.vector3d(
            n[0] * surface + (u[0] * p[0] + v[0] * p[1]) * spacing,
            n[1] * surface + (u[1] * p[0] + v[1] * p[1]) * spacing,
            n[2] * surface + (u[2] * p[0] + v[2] * p[1]) * spacing))
    }
}
