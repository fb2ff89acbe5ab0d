import QtQuick
import QtQuick3D
import Tolvane.Engine
import Tolvane

// The Arrows card's volley over one warrior: seven arrows high above the board that fly down onto the
// warrior together and vanish as they strike. The volley is put where its warrior stands; it shows only
// while its arrows fly.
Node {
    id: volley
    Behaviour {
        kind: "ArrowVFX"
        property list<Node> arrows: [a0, a1, a2, a3, a4, a5, a6]
        property Node sourcePoistion: source
        property Node destination: landing
        property var durations: [0.2, 0.3, 0.4]
    }

    Node { id: source; z: -3.2 }  // behind the board, as seen from the player's seat
    Node { id: landing; y: 0.35 }

    component Arrow: Node {
        // An arrow along its own forward axis: a fletched shaft and a steel head.
        // Made the first time the volley flies: most warriors never meet one.
        MadeWhenShown {
            shown: volley.visible  // qmllint disable unqualified
            waitsForAChange: true  // the volley is shown until its behaviour wakes and hides it
            Model {
                eulerRotation.x: -90  // the head leads along the forward axis
                scale: Qt.vector3d(1.6, 1.6, 1.6)
                geometry: MergedMesh {
                    LatheMesh {
                        profile: [Qt.vector2d(0, -0.22), Qt.vector2d(0.008, -0.22), Qt.vector2d(0.008, 0.16),
                                  Qt.vector2d(0, 0.16)]
                        colours: ["#6B3A1A", "#8A5A2A"]
                        segments: 5
                    }
                    LatheMesh {
                        profile: [Qt.vector2d(0, 0.15), Qt.vector2d(0.024, 0.16), Qt.vector2d(0.0, 0.23)]
                        colours: ["#B9BCC6", "#F7EBCF"]
                        segments: 6
                    }
                    RoundedBoxMesh {
                        size: Qt.vector3d(0.05, 0.08, 0.004); radius: 0.002; steps: 1; colour: "#C0262D"
                        offset: Qt.vector3d(0, -0.18, 0)
                    }
                    RoundedBoxMesh {
                        size: Qt.vector3d(0.004, 0.08, 0.05); radius: 0.002; steps: 1; colour: "#F7EBCF"
                        offset: Qt.vector3d(0, -0.18, 0)
                    }
                }
                materials: ToyMaterial { emissionColor: "#1A0E06" }
            }
        }
    }

    Arrow { id: a0; x: 0.0;   y: 3.0 }
    Arrow { id: a1; x: -0.35; y: 2.7 }
    Arrow { id: a2; x: 0.35;  y: 2.8 }
    Arrow { id: a3; x: -0.18; y: 3.4 }
    Arrow { id: a4; x: 0.2;   y: 3.3 }
    Arrow { id: a5; x: -0.5;  y: 3.1 }
    Arrow { id: a6; x: 0.52;  y: 3.2 }
}
