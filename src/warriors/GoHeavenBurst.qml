import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine

// The firework over a warrior that has finished its raid: a white flash, then two rings of sparks in the
// seat's colour and gold that fly out, droop and fade. `burst` runs from 0 (lit) to 1 (gone).
Node {
    id: firework

    objectName: "goHeavenBurst"

    property real burst: 0
    // The sparks' reach at the end, in world units.
    property real reach: 1.6
    property color tone: "#F29E1F"
    readonly property real spread: 0.25 + 1.1 * Math.sqrt(burst)
    readonly property real fadeOut: Math.max(0, 1 - burst * burst)

    function ring(count, radius, lift) {
        const points = [];
        for (let i = 0; i < count; ++i) {
            const angle = 2 * Math.PI * i / count;
            points.push(Qt.vector3d(radius * Math.cos(angle), lift + radius * 0.35 * Math.sin(3 * angle),
                                    radius * Math.sin(angle)));
        }
        return points;
    }

    // The flash at the heart, gone in the first third.
    Model {
        scale: Qt.vector3d(1, 1, 1).times((0.3 + firework.burst) * firework.reach)
        geometry: LatheMesh {
            profile: [Qt.vector2d(0, -0.12), Qt.vector2d(0.09, -0.08), Qt.vector2d(0.12, 0), Qt.vector2d(0.09, 0.08),
                Qt.vector2d(0, 0.12)]
            colours: ["#FFFFFF"]
            segments: 10
        }
        materials: ToyMaterial {
            emissionColor: "#FFF2C0"
            alpha: Math.max(0, 1 - 3 * firework.burst)
        }
    }
    // The sparks droop as they spread.
    Node {
        y: -0.35 * firework.burst * firework.burst
        scale: Qt.vector3d(1, 1, 1).times(firework.spread * firework.reach)
        Model {
            geometry: RoundedBoxMesh {
                size: Qt.vector3d(0.07, 0.07, 0.07)
                radius: 0.03
                steps: 1
                colour: firework.tone
                copies: firework.ring(14, 1, 0)
            }
            materials: ToyMaterial {
                emissionColor: firework.tone
                alpha: firework.fadeOut
            }
        }
        Model {
            eulerRotation.y: 13
            geometry: RoundedBoxMesh {
                size: Qt.vector3d(0.055, 0.055, 0.055)
                radius: 0.024
                steps: 1
                colour: "#F6D06F"
                copies: firework.ring(10, 0.6, 0.25)
            }
            materials: ToyMaterial {
                emissionColor: "#C08A20"
                alpha: firework.fadeOut
            }
        }
    }
}
