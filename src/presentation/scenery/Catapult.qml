import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine

// A wooden siege catapult on four small wheels: a throwing arm with a cup, lashed to a twisted-rope axle
// between two frames, and a padded crossbar that stops the arm. It throws along its local -z;
// CatapultAnimation drives it. Through a launch (`launch` 0 to 1) the arm swings up against the crossbar and
// slowly winds back, and the stone leaves the cup and flies off in an arc; `ball` is the stone in the cup
// (0 dissolved, 1 whole). `releaseAt` and `landAt` are the stone's moments of the launch.
Node {
    id: catapult
    objectName: "catapult"

    property color tone: "white"
    property real launch: 0
    property real ball: 1
    property real interval: 47
    property real releaseAt: 0.08
    property real landAt: 0.55
    property real range: 34

    // The arm's angle from upright, back (positive) at rest and a little forward at the crossbar.
    readonly property real rest: 62
    readonly property real stop: -8
    readonly property real swing: launch <= 0 ? rest
                                 : launch < releaseAt ? rest + (stop - rest) * Math.pow(launch / releaseAt, 2)
                                 : launch < 0.3 ? stop
                                 : launch < 0.95 ? stop + (rest - stop) * (1 - Math.cos((launch - 0.3) / 0.65 * Math.PI)) / 2
                                 : rest
    readonly property real armLength: 2.3
    readonly property real pivotY: 0.75
    readonly property vector3d cup: Qt.vector3d(0, pivotY + armLength * Math.cos(stop * Math.PI / 180),
                                                0.3 + armLength * Math.sin(stop * Math.PI / 180))
    // The stone's flight from the cup, high over the hills.
    readonly property real flight: launch > releaseAt && launch < landAt ? (launch - releaseAt) / (landAt - releaseAt) : -1

    Behaviour {
        kind: "CatapultAnimation"
        property var prop: catapult
        property real _animationDelay: catapult.interval
        property real releaseAt: catapult.releaseAt
        property real landAt: catapult.landAt
    }

    // The frame: base rails on four wheels, two A-frames holding the crossbar, the rope axle.
    Model {
        castsShadows: false
        geometry: MergedMesh {
            RoundedBoxMesh { size: Qt.vector3d(0.14, 0.16, 2.6); radius: 0.04; offset: Qt.vector3d(-0.45, 0.3, 0); colour: "#7A4420" }
            RoundedBoxMesh { size: Qt.vector3d(0.14, 0.16, 2.6); radius: 0.04; offset: Qt.vector3d(0.45, 0.3, 0); colour: "#7A4420" }
            RoundedBoxMesh { size: Qt.vector3d(1.04, 0.14, 0.14); radius: 0.04; offset: Qt.vector3d(0, 0.3, 1.2); colour: "#6B3A1A" }
            RoundedBoxMesh { size: Qt.vector3d(1.04, 0.14, 0.14); radius: 0.04; offset: Qt.vector3d(0, 0.3, -1.2); colour: "#6B3A1A" }
            // Uprights leaning together, the crossbar with its saffron pad.
            RoundedBoxMesh { size: Qt.vector3d(0.12, 1.7, 0.12); radius: 0.03; offset: Qt.vector3d(-0.45, 1.1, -0.25); eulerRotation.x: 14; colour: "#8A4A22" }
            RoundedBoxMesh { size: Qt.vector3d(0.12, 1.7, 0.12); radius: 0.03; offset: Qt.vector3d(0.45, 1.1, -0.25); eulerRotation.x: 14; colour: "#8A4A22" }
            RoundedBoxMesh { size: Qt.vector3d(0.12, 1.3, 0.12); radius: 0.03; offset: Qt.vector3d(-0.45, 0.9, -0.75); eulerRotation.x: 34; colour: "#6B3A1A" }
            RoundedBoxMesh { size: Qt.vector3d(0.12, 1.3, 0.12); radius: 0.03; offset: Qt.vector3d(0.45, 0.9, -0.75); eulerRotation.x: 34; colour: "#6B3A1A" }
            RoundedBoxMesh { size: Qt.vector3d(1.04, 0.14, 0.14); radius: 0.04; offset: Qt.vector3d(0, 1.9, -0.1); colour: "#6B3A1A" }
            RoundedBoxMesh { size: Qt.vector3d(0.5, 0.2, 0.2); radius: 0.08; offset: Qt.vector3d(0, 1.9, 0.0); colour: "#F29E1F" }
            LatheMesh {
                profile: [Qt.vector2d(0.1, -0.38), Qt.vector2d(0.15, -0.3), Qt.vector2d(0.15, 0.3), Qt.vector2d(0.1, 0.38)]
                colours: ["#C8A468", "#E3CE9F", "#C8A468"]
                segments: 8
                eulerRotation.z: 90
                offset: Qt.vector3d(0, catapult.pivotY, 0.3)
            }
            // Painted bands on the rails.
            RoundedBoxMesh { size: Qt.vector3d(0.16, 0.18, 0.1); radius: 0.02; colour: "#C0262D"; copies: [Qt.vector3d(-0.45, 0.3, 0.7), Qt.vector3d(0.45, 0.3, 0.7), Qt.vector3d(-0.45, 0.3, -0.7), Qt.vector3d(0.45, 0.3, -0.7)] }
            // Four wheels.
            LatheMesh {
                profile: [Qt.vector2d(0, -0.06), Qt.vector2d(0.24, -0.05), Qt.vector2d(0.26, 0), Qt.vector2d(0.24, 0.05), Qt.vector2d(0, 0.06)]
                colours: ["#4A2810", "#6B3A1A", "#6B3A1A", "#4A2810"]
                segments: 12
                eulerRotation.z: 90
                copies: [Qt.vector3d(-0.58, 0.26, 0.85), Qt.vector3d(0.58, 0.26, 0.85), Qt.vector3d(-0.58, 0.26, -0.85), Qt.vector3d(0.58, 0.26, -0.85)]
            }
            LatheMesh {
                profile: [Qt.vector2d(0, -0.08), Qt.vector2d(0.07, -0.07), Qt.vector2d(0.07, 0.07), Qt.vector2d(0, 0.08)]
                colours: ["#B7862C", "#F6D06F", "#B7862C"]
                segments: 6
                eulerRotation.z: 90
                copies: [Qt.vector3d(-0.6, 0.26, 0.85), Qt.vector3d(0.6, 0.26, 0.85), Qt.vector3d(-0.6, 0.26, -0.85), Qt.vector3d(0.6, 0.26, -0.85)]
            }
        }
        materials: ToyMaterial { shadowed: 0; baseColor: catapult.tone }
    }
    // The arm on its axle, with the cup and the stone in it.
    Node {
        y: catapult.pivotY
        z: 0.3
        eulerRotation.x: catapult.swing
        Model {
            castsShadows: false
            geometry: MergedMesh {
                RoundedBoxMesh { size: Qt.vector3d(0.16, catapult.armLength, 0.16); radius: 0.05; offset: Qt.vector3d(0, catapult.armLength / 2, 0); colour: "#8A4A22" }
                RoundedBoxMesh { size: Qt.vector3d(0.2, 0.1, 0.2); radius: 0.03; colour: "#C0262D"; copies: [Qt.vector3d(0, 0.5, 0), Qt.vector3d(0, 1.4, 0)] }
                LatheMesh {
                    offset: Qt.vector3d(0, catapult.armLength - 0.05, 0)
                    eulerRotation.x: -90
                    profile: [Qt.vector2d(0, -0.1), Qt.vector2d(0.3, -0.06), Qt.vector2d(0.36, 0.12), Qt.vector2d(0.3, 0.14), Qt.vector2d(0, 0.0)]
                    colours: ["#4A2810", "#6B3A1A", "#B7862C", "#2A1608"]
                    segments: 10
                }
            }
            materials: ToyMaterial { shadowed: 0; baseColor: catapult.tone }
        }
        Model {
            visible: catapult.ball > 0.02
            castsShadows: false
            y: catapult.armLength
            z: -0.18
            scale: Qt.vector3d(catapult.ball, catapult.ball, catapult.ball)
            geometry: catapult.stone
            materials: ToyMaterial { shadowed: 0; baseColor: catapult.tone }
        }
    }
    // The stone in flight, climbing out of the cup and falling far beyond the camp.
    Model {
        visible: catapult.flight >= 0
        castsShadows: false
        position: Qt.vector3d(0, catapult.cup.y + catapult.range * 0.55 * catapult.flight * (1 - catapult.flight) - catapult.flight * catapult.cup.y,
                              catapult.cup.z - catapult.range * catapult.flight)
        eulerRotation.x: catapult.flight * 720
        geometry: catapult.stone
        materials: ToyMaterial { shadowed: 0; baseColor: catapult.tone }
    }

    property MergedMesh stone: MergedMesh {
        LatheMesh {
            profile: [Qt.vector2d(0, -0.24), Qt.vector2d(0.18, -0.2), Qt.vector2d(0.26, -0.04), Qt.vector2d(0.22, 0.14), Qt.vector2d(0.1, 0.24), Qt.vector2d(0, 0.25)]
            colours: ["#4A4450", "#6A6470", "#8A8490", "#6A6470", "#4A4450"]
            segments: 7
        }
    }
}
