import QtQuick
import QtQuick3D
import Tolvane.Engine

// A lit stretch of board on its plinth, with a die and a toy warrior, in a grove: the mesh kit, the toy
// material, the light rigs and contact shadows together, by day or by night. Few draws: the plinth, the
// cells, the castle, each piece and the ground are one mesh each, trees and bushes one baked mesh each.
// Only the board casts and takes shadows; the scenery round it is lit alone.
Item {
    id: root
    width: 540
    height: 1170

    property bool night: false
    property bool selfLit: false            // the low graphics level's look: no shadows, no torchlight
    // The values the game drives on 3D things, to see them work.
    property real dieDissolve: 0
    property real warriorFade: 1
    property color castleGlow: "black"
    readonly property color torch: "#FFB347"
    readonly property alias view: view
    readonly property alias camera: camera
    // The die, for a page that turns it.
    readonly property alias die: die

    // The sky behind the theatre.
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.night ? "#120D30" : "#7EC0C0" }
            GradientStop { position: 0.22; color: root.night ? "#1B1440" : "#CFE3CF" }
            GradientStop { position: 0.4; color: root.night ? "#3A2466" : "#F7EBCF" }
        }
    }
    Repeater {
        model: root.night ? 40 : 0
        Rectangle {
            required property int index
            readonly property real seed: Math.sin(index * 12.9898) * 43758.5453
            x: (seed - Math.floor(seed)) * parent.width
            y: ((seed * 7.13) - Math.floor(seed * 7.13)) * parent.height * 0.07
            width: 3 + (index % 3) * 1.5
            height: width
            radius: width / 2
            color: index % 5 ? "#F7EBCF" : "#F6D06F"
            opacity: 0.55 + (index % 4) * 0.12
        }
    }
    Rectangle {
        visible: root.night
        x: root.width * 0.7
        y: root.height * 0.008
        width: 52
        height: 52
        radius: 26
        color: "#F7EBCF"
        border.color: "#F6D06F"
        border.width: 3
    }

    View3D {
        id: view
        anchors.fill: parent
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Transparent
            antialiasingMode: SceneEnvironment.MSAA
            antialiasingQuality: SceneEnvironment.High
        }

        PerspectiveCamera {
            id: camera
            position: Qt.vector3d(0, 11, 12.8)
            eulerRotation.x: -37
            fieldOfView: 60
            clipNear: 0.5
            clipFar: 200
        }

        LightRig {
            night: root.night
            selfLit: root.selfLit
            shadowSize: 12
        }

        // Torches at the plinth's corners, by night; they light the board alone.
        PointLight { position: Qt.vector3d(-4.3, 2.6, -4.3); visible: root.night; scope: board; color: root.torch; brightness: 1.1; linearFade: 200; quadraticFade: 800 }
        PointLight { position: Qt.vector3d(4.3, 2.6, -4.3); visible: root.night; scope: board; color: root.torch; brightness: 1.1; linearFade: 200; quadraticFade: 800 }
        PointLight { position: Qt.vector3d(-4.3, 2.6, 4.3); visible: root.night; scope: board; color: root.torch; brightness: 1.1; linearFade: 200; quadraticFade: 800 }
        PointLight { position: Qt.vector3d(4.3, 2.6, 4.3); visible: root.night; scope: board; color: root.torch; brightness: 1.1; linearFade: 200; quadraticFade: 800 }

        Model {
            castsShadows: false
            receivesShadows: false
            geometry: HeightFieldMesh {
                size: Qt.size(60, 60)
                columns: 24
                rows: 24
                heights: root.groundHeights(24, 60)
                ramp: ["#3E7F34", "#4C9A3F", "#5E9E45", "#4F8A3C", "#3F7436"]
                rampLow: -0.2
                rampHigh: 2.5
            }
            materials: ToyMaterial { shadowed: 0 }
        }

        Model {
            id: trees
            castsShadows: false
            receivesShadows: false
            geometry: ScatterMesh {
                form: root.treeMesh
                count: 150
                seed: 7
                area: Qt.rect(-22, -30, 44, 36)
                clearing: Qt.rect(-6, -6, 12, 13)
                ground: -0.1
                minScale: 0.7
                maxScale: 1.3
                tints: ["#FFFFFF", "#E6F0D8", "#F4E3C0", "#D6E6C8"]
            }
            materials: ToyMaterial { shadowed: 0 }
        }

        // Flowering bushes in the foreground.
        Model {
            castsShadows: false
            receivesShadows: false
            geometry: ScatterMesh {
                form: root.bushMesh
                count: 26
                seed: 3
                area: Qt.rect(-7, 4.8, 14, 4)
                ground: -0.05
                minScale: 0.6
                maxScale: 1.1
                tints: ["#FFFFFF", "#F0E6D0", "#E0F0D0"]
            }
            materials: ToyMaterial { shadowed: 0 }
        }

        // The board and its pieces: all the torches light.
        Node {
            id: board
            Model {
                geometry: root.plinthMesh
                materials: ToyMaterial {}
            }

            Model {
                geometry: root.cellsMesh
                materials: ToyMaterial {}
            }

            Model {
                position: Qt.vector3d(0, 1.17, 0)
                scale: Qt.vector3d(0.85, 0.72, 0.85)
                geometry: root.castleMesh
                materials: ToyMaterial { emissionColor: root.castleGlow }
            }

            Node {
                position: Qt.vector3d(2.05, 1.27, 0)
                ContactShadow { y: 0.025; size: 1.4; strength: 0.75 }
                Model {
                    id: die
                    y: 0.35
                    eulerRotation: Qt.vector3d(0, -28, 0)
                    geometry: root.dieMesh
                    materials: ToyMaterial { dissolve: root.dieDissolve; dissolveScale: 6 }
                }
            }

            Node {
                position: Qt.vector3d(-2, 1.27, 0)
                ContactShadow { y: 0.025; size: 1.3; strength: 0.75 }
                Model {
                    eulerRotation.y: 18
                    scale: Qt.vector3d(1.6, 1.6, 1.6)
                    geometry: root.warriorMesh
                    materials: ToyMaterial { fade: root.warriorFade }
                }
            }
        }
    }

    // Gentle ground that rises into hills at the back and the sides, so the grove fills the frame.
    function groundHeights(cells, size) {
        const out = []
        for (let j = 0; j <= cells; ++j) {
            for (let i = 0; i <= cells; ++i) {
                const x = (i / cells - 0.5) * size, z = (j / cells - 0.5) * size
                const r = Math.sqrt(x * x + z * z)
                const rise = Math.max(0, r - 9) * 0.07 + Math.max(0, -z - 14) * 0.12
                const wobble = Math.sin(i * 1.7) * Math.cos(j * 1.3) * 0.25
                out.push(r < 6 ? -0.05 : rise + wobble)
            }
        }
        return out
    }

    // The plinth: a maroon base, a gold band and the parchment field, one mesh.
    property MergedMesh plinthMesh: MergedMesh {
        RoundedBoxMesh { size: Qt.vector3d(8.2, 0.7, 8.2); radius: 0.18; offset.y: 0.35; colour: "#2B2160" }
        RoundedBoxMesh { size: Qt.vector3d(8.4, 0.18, 8.4); radius: 0.07; offset.y: 0.76; colour: "#F6D06F" }
        RoundedBoxMesh { size: Qt.vector3d(7.8, 0.35, 7.8); radius: 0.12; offset.y: 1.0; colour: "#7A1C2A" }
        // Lotus bosses on the base's sides.
        LatheMesh {
            profile: [Qt.vector2d(0, 0), Qt.vector2d(0.3, 0), Qt.vector2d(0.22, 0.1), Qt.vector2d(0, 0.14)]
            colours: ["#F29E1F", "#F6D06F"]
            segments: 8
            eulerRotation.x: 90
            offset: Qt.vector3d(-2.4, 0.36, 4.1)
            copies: [Qt.vector3d(0, 0, 0), Qt.vector3d(2.4, 0, 0), Qt.vector3d(4.8, 0, 0)]
        }
    }

    // A cross of cells, three wide, round the castle; the specials differ in shape, not only in colour.
    property MergedMesh cellsMesh: MergedMesh {
        ExtrusionMesh {
            outline: root.square(0.45)
            height: 0.1
            bevel: 0.05
            sideColour: "#C7781E"
            topColour: "#F7EBCF"
            offset.y: 1.17
            copies: root.plainCells
        }
        // Safe: lotus stars, peacock.
        ExtrusionMesh {
            outline: root.star(8, 0.5, 0.32)
            height: 0.14
            bevel: 0.05
            sideColour: "#0B6B6B"
            topColour: "#0E8C8C"
            offset.y: 1.17
            copies: root.cellsOf(root.safeCells)
        }
        // Coin: a gold disc.
        ExtrusionMesh {
            outline: root.circle(0.42, 14)
            height: 0.14
            bevel: 0.05
            sideColour: "#B7862C"
            topColour: "#F6D06F"
            offset: Qt.vector3d(-2, 1.17, 1)
        }
        // Spikes: a maroon star of teeth.
        ExtrusionMesh {
            outline: root.star(6, 0.48, 0.3)
            height: 0.12
            bevel: 0.04
            sideColour: "#3A0A12"
            topColour: "#C0262D"
            offset: Qt.vector3d(2, 1.17, 0)
        }
        // Jail: an indigo octagon.
        ExtrusionMesh {
            outline: root.circle(0.47, 8)
            height: 0.12
            bevel: 0.05
            sideColour: "#120D30"
            topColour: "#3B2F7A"
            offset: Qt.vector3d(1, 1.17, 2)
        }
        // Spring: a saffron ring of petals.
        ExtrusionMesh {
            outline: root.star(12, 0.47, 0.38)
            height: 0.12
            bevel: 0.04
            sideColour: "#A8632B"
            topColour: "#F29E1F"
            offset: Qt.vector3d(-1, 1.17, -3)
        }
        // Gold inlay round the field.
        RoundedBoxMesh { size: Qt.vector3d(7.3, 0.04, 0.08); radius: 0.02; steps: 1; colour: "#F6D06F"
                         offset.y: 1.18; copies: [Qt.vector3d(0, 0, 3.62), Qt.vector3d(0, 0, -3.62)] }
        RoundedBoxMesh { size: Qt.vector3d(0.08, 0.04, 7.3); radius: 0.02; steps: 1; colour: "#F6D06F"
                         offset.y: 1.18; copies: [Qt.vector3d(3.62, 0, 0), Qt.vector3d(-3.62, 0, 0)] }
    }
    readonly property var safeCells: [[-3, -1], [1, -3], [3, 1], [-1, 3]]
    // Coin, spikes, jail and spring, then the safe cells.
    readonly property var specialCells: [[-2, 1], [2, 0], [1, 2], [-1, -3], [-3, -1], [1, -3], [3, 1], [-1, 3]]
    // Every cell of the cross outside the castle's square, less the specials.
    readonly property var plainCells: {
        const out = []
        for (let x = -3; x <= 3; ++x)
            for (let z = -3; z <= 3; ++z) {
                const onCross = Math.abs(x) <= 1 || Math.abs(z) <= 1
                const castle = Math.abs(x) <= 1 && Math.abs(z) <= 1
                const special = specialCells.some(c => c[0] === x && c[1] === z)
                if (onCross && !castle && !special)
                    out.push(Qt.vector3d(x, 0, z))
            }
        return out
    }
    function cellsOf(list) {
        return list.map(c => Qt.vector3d(c[0], 0, c[1]))
    }

    // The castle in the middle: a stepped plinth, a drum tower and a gold dome with a finial.
    property MergedMesh castleMesh: MergedMesh {
        ExtrusionMesh { outline: root.square(1.4); height: 0.18; bevel: 0.06; sideColour: "#4A2F6E"; topColour: "#F7EBCF" }
        ExtrusionMesh { outline: root.circle(1.1, 12); height: 0.34; bevel: 0.06; sideColour: "#6E1423"; topColour: "#F6D06F" }
        LatheMesh {
            profile: [Qt.vector2d(0.8, 0.34), Qt.vector2d(0.8, 0.9), Qt.vector2d(0.92, 0.95), Qt.vector2d(0.92, 1.05),
                      Qt.vector2d(0.62, 1.1), Qt.vector2d(0.66, 1.35), Qt.vector2d(0.5, 1.62), Qt.vector2d(0.2, 1.8),
                      Qt.vector2d(0.08, 1.9), Qt.vector2d(0.1, 2.0), Qt.vector2d(0, 2.25)]
            colours: ["#F7EBCF", "#F6D06F", "#F6D06F", "#E0A82E", "#F29E1F", "#F6D06F", "#F29E1F", "#F6D06F",
                      "#C0262D", "#F6D06F"]
            segments: 12
            bevel: 0.02
        }
        // Four small corner turrets.
        LatheMesh {
            profile: [Qt.vector2d(0.2, 0.18), Qt.vector2d(0.2, 0.7), Qt.vector2d(0.26, 0.74), Qt.vector2d(0.2, 0.8),
                      Qt.vector2d(0.12, 0.98), Qt.vector2d(0, 1.08)]
            colours: ["#F7EBCF", "#F6D06F", "#F6D06F", "#F29E1F", "#C0262D"]
            segments: 8
            copies: [Qt.vector3d(-1.15, 0, -1.15), Qt.vector3d(1.15, 0, -1.15), Qt.vector3d(-1.15, 0, 1.15),
                     Qt.vector3d(1.15, 0, 1.15)]
        }
    }

    // An ivory die with maroon pips; faces 1 to 6 as the dice count them (opposite faces add up to 7).
    property MergedMesh dieMesh: MergedMesh {
        RoundedBoxMesh { size: Qt.vector3d(0.7, 0.7, 0.7); radius: 0.13; steps: 3; colour: "#FBF1DA" }
        LatheMesh { profile: root.pip; colours: ["#C0262D"]; segments: 8; copies: root.pips(1, 0) }
        LatheMesh { profile: root.pip; colours: ["#6E1423"]; segments: 8; eulerRotation.z: -90; copies: root.pips(2, 1) }
        LatheMesh { profile: root.pip; colours: ["#6E1423"]; segments: 8; eulerRotation.x: 90; copies: root.pips(3, 2) }
        LatheMesh { profile: root.pip; colours: ["#6E1423"]; segments: 8; eulerRotation.x: -90; copies: root.pips(4, 3) }
        LatheMesh { profile: root.pip; colours: ["#6E1423"]; segments: 8; eulerRotation.z: 90; copies: root.pips(5, 4) }
        LatheMesh { profile: root.pip; colours: ["#6E1423"]; segments: 8; eulerRotation.x: 180; copies: root.pips(6, 5) }
    }
    readonly property var pip: [Qt.vector2d(0, -0.01), Qt.vector2d(0.075, -0.01), Qt.vector2d(0.065, 0.01),
                                Qt.vector2d(0, 0.014)]

    // Pip centres of face `face` (axes as in the die's face order) showing `count`.
    function pips(count, face) {
        const layouts = {
            1: [[0, 0]], 2: [[-1, -1], [1, 1]], 3: [[-1, -1], [0, 0], [1, 1]],
            4: [[-1, -1], [1, -1], [-1, 1], [1, 1]], 5: [[-1, -1], [1, -1], [0, 0], [-1, 1], [1, 1]],
            6: [[-1, -1], [-1, 0], [-1, 1], [1, -1], [1, 0], [1, 1]]
        }
        const normals = [[0, 1, 0], [1, 0, 0], [0, 0, 1], [0, 0, -1], [-1, 0, 0], [0, -1, 0]]
        const n = normals[face]
        // Two axes across the face.
        const u = n[0] !== 0 ? [0, 1, 0] : [1, 0, 0]
        const v = [n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]]
        const spacing = 0.175, surface = 0.35
        return layouts[count].map(p => Qt.vector3d(
            n[0] * surface + (u[0] * p[0] + v[0] * p[1]) * spacing,
            n[1] * surface + (u[1] * p[0] + v[1] * p[1]) * spacing,
            n[2] * surface + (u[2] * p[0] + v[2] * p[1]) * spacing))
    }

    // A warrior with a crown and a mace, on a peacock base: head, face and body, never a plain cone.
    property MergedMesh warriorMesh: MergedMesh {
        LatheMesh {
            profile: [Qt.vector2d(0, 0), Qt.vector2d(0.36, 0), Qt.vector2d(0.38, 0.06), Qt.vector2d(0.34, 0.1),
                      Qt.vector2d(0, 0.1)]
            colours: ["#0B6B6B", "#0E8C8C", "#F6D06F", "#F6D06F"]
            segments: 14
        }
        // Robe, sash and chest.
        LatheMesh {
            profile: [Qt.vector2d(0.29, 0.1), Qt.vector2d(0.26, 0.3), Qt.vector2d(0.18, 0.5),
                      Qt.vector2d(0.19, 0.56), Qt.vector2d(0.2, 0.66), Qt.vector2d(0.16, 0.74),
                      Qt.vector2d(0.07, 0.78), Qt.vector2d(0, 0.79)]
            colours: ["#F29E1F", "#E08A12", "#6E1423", "#F29E1F", "#F29E1F", "#C98A5A", "#C98A5A"]
            segments: 12
            bevel: 0.015
        }
        // Head.
        LatheMesh {
            profile: [Qt.vector2d(0, 0.76), Qt.vector2d(0.09, 0.78), Qt.vector2d(0.125, 0.85),
                      Qt.vector2d(0.12, 0.93), Qt.vector2d(0.08, 0.98), Qt.vector2d(0, 0.99)]
            colours: ["#C98A5A", "#D79A68", "#D79A68", "#C98A5A", "#C98A5A"]
            segments: 12
        }
        // Crown: a gold band and a pointed top with a knob.
        LatheMesh {
            profile: [Qt.vector2d(0, 0.92), Qt.vector2d(0.135, 0.92), Qt.vector2d(0.14, 0.99),
                      Qt.vector2d(0.1, 1.02), Qt.vector2d(0.06, 1.13), Qt.vector2d(0.03, 1.16),
                      Qt.vector2d(0.035, 1.19), Qt.vector2d(0, 1.22)]
            colours: ["#F6D06F", "#F6D06F", "#E0A82E", "#F6D06F", "#F6D06F", "#C0262D", "#C0262D"]
            segments: 8
        }
        // Eyes and a red tilak: the face looks out towards the camera.
        RoundedBoxMesh { size: Qt.vector3d(0.03, 0.03, 0.02); radius: 0.01; steps: 1; colour: "#2A1608"
                         offset: Qt.vector3d(-0.045, 0.875, 0.115); copies: [Qt.vector3d(0, 0, 0), Qt.vector3d(0.09, 0, 0)] }
        RoundedBoxMesh { size: Qt.vector3d(0.016, 0.04, 0.02); radius: 0.006; steps: 1; colour: "#C0262D"
                         offset: Qt.vector3d(0, 0.915, 0.118) }
        // Shoulders and arms.
        LatheMesh {
            profile: [Qt.vector2d(0, -0.2), Qt.vector2d(0.05, -0.19), Qt.vector2d(0.055, 0.1),
                      Qt.vector2d(0.045, 0.16), Qt.vector2d(0, 0.17)]
            colours: ["#C98A5A", "#F29E1F", "#C98A5A", "#C98A5A"]
            segments: 6
            eulerRotation.z: 25
            offset: Qt.vector3d(-0.2, 0.55, 0.02)
        }
        LatheMesh {
            profile: [Qt.vector2d(0, -0.2), Qt.vector2d(0.05, -0.19), Qt.vector2d(0.055, 0.1),
                      Qt.vector2d(0.045, 0.16), Qt.vector2d(0, 0.17)]
            colours: ["#C98A5A", "#F29E1F", "#C98A5A", "#C98A5A"]
            segments: 6
            eulerRotation.z: -35
            offset: Qt.vector3d(0.23, 0.58, 0.05)
        }
        // The mace, held upright at the right hand.
        LatheMesh {
            profile: [Qt.vector2d(0, 0.12), Qt.vector2d(0.03, 0.12), Qt.vector2d(0.025, 0.85),
                      Qt.vector2d(0.09, 0.9), Qt.vector2d(0.13, 1.0), Qt.vector2d(0.09, 1.1), Qt.vector2d(0.03, 1.14),
                      Qt.vector2d(0.03, 1.2), Qt.vector2d(0, 1.22)]
            colours: ["#6B3A1A", "#6B3A1A", "#F6D06F", "#E0A82E", "#F6D06F", "#E0A82E", "#F6D06F", "#F6D06F"]
            segments: 8
            offset: Qt.vector3d(0.34, 0, 0.06)
        }
    }

    // A grove tree: a trunk and three tiers of leaves.
    property MergedMesh treeMesh: MergedMesh {
        LatheMesh {
            profile: [Qt.vector2d(0.14, 0), Qt.vector2d(0.1, 0.6), Qt.vector2d(0, 0.62)]
            colours: ["#6B3A1A"]
            segments: 6
        }
        LatheMesh {
            profile: [Qt.vector2d(0, 0.4), Qt.vector2d(0.85, 0.5), Qt.vector2d(0.5, 1.1), Qt.vector2d(0.62, 1.1),
                      Qt.vector2d(0.28, 1.65), Qt.vector2d(0.38, 1.65), Qt.vector2d(0, 2.2)]
            colours: ["#2F6B2A", "#4C9A3F", "#3E8436", "#5BAA48", "#3E8436", "#6FBA52"]
            segments: 7
        }
    }

    // A low bush with a few saffron blossoms.
    property MergedMesh bushMesh: MergedMesh {
        LatheMesh {
            profile: [Qt.vector2d(0, 0), Qt.vector2d(0.55, 0.05), Qt.vector2d(0.6, 0.3), Qt.vector2d(0.45, 0.55),
                      Qt.vector2d(0, 0.65)]
            colours: ["#2F6B2A", "#3E8436", "#4C9A3F", "#5BAA48"]
            segments: 7
        }
        LatheMesh {
            profile: [Qt.vector2d(0, -0.05), Qt.vector2d(0.09, -0.03), Qt.vector2d(0.07, 0.05), Qt.vector2d(0, 0.07)]
            colours: ["#F29E1F", "#F6D06F", "#F6D06F"]
            segments: 5
            copies: [Qt.vector3d(0.3, 0.5, 0.2), Qt.vector3d(-0.25, 0.52, 0.25), Qt.vector3d(0.05, 0.62, -0.1),
                     Qt.vector3d(0.4, 0.32, -0.3), Qt.vector3d(-0.42, 0.35, -0.15)]
        }
    }

    function square(h) {
        return [Qt.vector2d(-h, -h), Qt.vector2d(h, -h), Qt.vector2d(h, h), Qt.vector2d(-h, h)]
    }
    function circle(r, n) {
        const out = []
        for (let i = 0; i < n; ++i)
            out.push(Qt.vector2d(r * Math.cos(2 * Math.PI * i / n), r * Math.sin(2 * Math.PI * i / n)))
        return out
    }
    function star(points, outer, inner) {
        const out = []
        for (let i = 0; i < 2 * points; ++i) {
            const r = i % 2 ? inner : outer, a = Math.PI * i / points - Math.PI / 2
            out.push(Qt.vector2d(r * Math.cos(a), r * Math.sin(a)))
        }
        return out
    }
}
