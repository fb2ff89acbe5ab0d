pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine

// A bronze field cannon on a painted wooden carriage with two spoked wheels, a stack of shot beside it.
// It points along its local -z; CannonAnimation fires it. `shot` runs 0 to 1 through a shot (the barrel
// kicks back and runs out again), `puff` through the smoke, which billows from the muzzle and thins away;
// `flash` and `smoke` switch the two effects.
Node {
    id: cannon
    objectName: "cannon"

    property color tone: "white"
    property real shot: 0
    property real puff: 0
    property bool flash: false
    property bool smoke: false
    property real interval: 61

    // The barrel's kick: sharp back over the first tenth of the shot, then slowly out again.
    readonly property real recoil: shot < 0.1 ? shot / 0.1 * 0.4 : 0.4 * (1 - (shot - 0.1) / 0.9)
    readonly property real elevation: 18
    readonly property vector3d muzzle: Qt.vector3d(0, 1.05 + 2.0 * Math.sin(elevation * Math.PI / 180),
                                                   -0.3 - 2.0 * Math.cos(elevation * Math.PI / 180))

    Behaviour {
        kind: "CannonAnimation"
        property var prop: cannon
        property real animPlayInterval: cannon.interval
    }

    // The carriage: two cheeks on the axle, the trail to the ground behind, iron bands; the shot stack.
    Model {
        castsShadows: false
        geometry: MergedMesh {
            RoundedBoxMesh { size: Qt.vector3d(0.12, 0.5, 1.7); radius: 0.05; offset: Qt.vector3d(-0.28, 0.7, 0.25); eulerRotation.x: -14; colour: "#8A4A22" }
            RoundedBoxMesh { size: Qt.vector3d(0.12, 0.5, 1.7); radius: 0.05; offset: Qt.vector3d(0.28, 0.7, 0.25); eulerRotation.x: -14; colour: "#8A4A22" }
            RoundedBoxMesh { size: Qt.vector3d(0.44, 0.22, 1.2); radius: 0.06; offset: Qt.vector3d(0, 0.28, 1.15); eulerRotation.x: -20; colour: "#6B3A1A" }
            RoundedBoxMesh { size: Qt.vector3d(0.7, 0.12, 0.12); radius: 0.03; offset: Qt.vector3d(0, 0.52, -0.1); colour: "#3A3A44" }
            RoundedBoxMesh { size: Qt.vector3d(0.14, 0.52, 0.08); radius: 0.02; offset: Qt.vector3d(-0.28, 0.74, 0.7); eulerRotation.x: -14; colour: "#C0262D" }
            RoundedBoxMesh { size: Qt.vector3d(0.14, 0.52, 0.08); radius: 0.02; offset: Qt.vector3d(0.28, 0.74, 0.7); eulerRotation.x: -14; colour: "#C0262D" }
            LatheMesh {
                profile: [Qt.vector2d(0, -0.16), Qt.vector2d(0.14, -0.12), Qt.vector2d(0.16, 0), Qt.vector2d(0.14, 0.12), Qt.vector2d(0, 0.16)]
                colours: ["#2A2A34", "#4A4A58", "#4A4A58", "#2A2A34"]
                segments: 8
                copies: [Qt.vector3d(0.95, 0.16, 0.4), Qt.vector3d(1.27, 0.16, 0.4), Qt.vector3d(1.11, 0.16, 0.68), Qt.vector3d(1.11, 0.42, 0.5)]
            }
        }
        materials: ToyMaterial { shadowed: 0; baseColor: cannon.tone }
    }
    // The wheels, gilded spokes on a dark rim, either side of the axle.
    Model {
        castsShadows: false
        geometry: MergedMesh {
            LatheMesh {
                profile: [Qt.vector2d(0.5, -0.05), Qt.vector2d(0.55, -0.04), Qt.vector2d(0.55, 0.04), Qt.vector2d(0.5, 0.05), Qt.vector2d(0.44, 0)]
                colours: ["#4A2810", "#6B3A1A", "#4A2810", "#4A2810"]
                segments: 16
                eulerRotation.z: 90
                copies: [Qt.vector3d(-0.42, 0.55, -0.1), Qt.vector3d(0.42, 0.55, -0.1)]
            }
            LatheMesh {
                profile: [Qt.vector2d(0, -0.08), Qt.vector2d(0.12, -0.07), Qt.vector2d(0.12, 0.07), Qt.vector2d(0, 0.08)]
                colours: ["#B7862C", "#F6D06F", "#B7862C"]
                segments: 8
                eulerRotation.z: 90
                copies: [Qt.vector3d(-0.42, 0.55, -0.1), Qt.vector3d(0.42, 0.55, -0.1)]
            }
            RoundedBoxMesh { size: Qt.vector3d(0.04, 0.96, 0.05); radius: 0.01; colour: "#F6D06F"; copies: [Qt.vector3d(-0.42, 0.55, -0.1), Qt.vector3d(0.42, 0.55, -0.1)] }
            RoundedBoxMesh { size: Qt.vector3d(0.04, 0.05, 0.96); radius: 0.01; colour: "#F6D06F"; copies: [Qt.vector3d(-0.42, 0.55, -0.1), Qt.vector3d(0.42, 0.55, -0.1)] }
            RoundedBoxMesh { size: Qt.vector3d(0.04, 0.05, 0.9); radius: 0.01; eulerRotation.x: 45; colour: "#F6D06F"; copies: [Qt.vector3d(-0.42, 0.55, -0.1), Qt.vector3d(0.42, 0.55, -0.1)] }
            RoundedBoxMesh { size: Qt.vector3d(0.04, 0.05, 0.9); radius: 0.01; eulerRotation.x: -45; colour: "#F6D06F"; copies: [Qt.vector3d(-0.42, 0.55, -0.1), Qt.vector3d(0.42, 0.55, -0.1)] }
        }
        materials: ToyMaterial { shadowed: 0; baseColor: cannon.tone }
    }
    // The barrel on its trunnions, raised a little, kicking back along its own line.
    Node {
        y: 1.05
        z: -0.3
        eulerRotation.x: cannon.elevation - 90
        Model {
            castsShadows: false
            y: -cannon.recoil
            geometry: LatheMesh {
                // From the knob at the breech to the flared muzzle, with raised bands.
                profile: [Qt.vector2d(0, -0.95), Qt.vector2d(0.12, -0.9), Qt.vector2d(0.08, -0.8), Qt.vector2d(0.3, -0.72),
                          Qt.vector2d(0.34, -0.6), Qt.vector2d(0.32, -0.5), Qt.vector2d(0.36, -0.42), Qt.vector2d(0.3, -0.34),
                          Qt.vector2d(0.26, 0.6), Qt.vector2d(0.3, 0.66), Qt.vector2d(0.24, 0.74), Qt.vector2d(0.2, 1.7),
                          Qt.vector2d(0.27, 1.8), Qt.vector2d(0.3, 2.0), Qt.vector2d(0.14, 2.02), Qt.vector2d(0.12, 1.9)]
                colours: ["#6A4A1A", "#8A6224", "#B7862C", "#F6D06F", "#B7862C", "#F6D06F", "#B7862C", "#A8782A",
                          "#F6D06F", "#B7862C", "#A8782A", "#F6D06F", "#F6D06F", "#2A1608", "#2A1608"]
                segments: 12
            }
            materials: ToyMaterial { shadowed: 0; baseColor: cannon.tone }
        }
    }
    // The muzzle flash: a saffron star bursting over the first moments of the shot.
    Model {
        readonly property real burst: cannon.flash && cannon.shot < 0.25 ? Math.sin(cannon.shot / 0.25 * Math.PI) : 0
        visible: burst > 0.01
        castsShadows: false
        position: cannon.muzzle
        eulerRotation.x: cannon.elevation - 90
        scale: Qt.vector3d(0.4 + burst, 0.3 + burst * 1.6, 0.4 + burst)
        geometry: MergedMesh {
            LatheMesh {
                profile: [Qt.vector2d(0, 0), Qt.vector2d(0.4, 0.15), Qt.vector2d(0.5, 0.4), Qt.vector2d(0.3, 0.8), Qt.vector2d(0, 1.1)]
                colours: ["#FFF0B0", "#FFD27A", "#F29E1F", "#C0262D"]
                segments: 7
            }
        }
        materials: ToyMaterial { shadowed: 0; emissionColor: "#F29E1F" }
    }
    // The smoke: puffs that leave the muzzle, swell, drift up and shrink away.
    Repeater3D {
        model: 5
        delegate: Model {
            required property int index
            readonly property real age: Math.max(0, Math.min(1, cannon.puff * 1.3 - index * 0.07))
            readonly property real size: age <= 0 || age >= 1 ? 0 : Math.sin(Math.pow(age, 0.6) * Math.PI) * (0.6 + index * 0.1)
            visible: cannon.smoke && size > 0.02
            castsShadows: false
            position: Qt.vector3d(cannon.muzzle.x + (index % 2 ? 0.25 : -0.2) * age,
                                  cannon.muzzle.y + age * (0.6 + index * 0.35),
                                  cannon.muzzle.z - age * (1.2 + index * 0.45))
            scale: Qt.vector3d(size, size * 0.85, size)
            geometry: LatheMesh {
                profile: [Qt.vector2d(0, -0.5), Qt.vector2d(0.35, -0.38), Qt.vector2d(0.5, 0), Qt.vector2d(0.35, 0.38), Qt.vector2d(0, 0.5)]
                colours: ["#B8B0A8", "#E8E2DA", "#F7F3EE", "#E8E2DA"]
                segments: 8
            }
            materials: ToyMaterial { shadowed: 0; baseColor: cannon.tone }
        }
    }
}
