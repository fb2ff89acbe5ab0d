import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine
import "terrain.js" as Terrain

// Himalaya: a high pass between snow peaks. The board runs down a snowy saddle; ranges of white-capped
// peaks close the view, snow-laden pines and grey boulders line the pass, prayer flags cross it.
Node {
    id: scenery
    property bool night: false
    // Moonlight greys and cools every colour of the scenery; the torches warm the board alone.
    readonly property color tone: night ? "#A8AED6" : "white"
    readonly property var skyDay: ["#4F8FD0", "#A9CFEA", "#EAF3F6"]
    readonly property var skyNight: ["#070A24", "#121A46", "#2A3470"]
    readonly property bool sunBeam: true
    readonly property bool clouds: true
    readonly property real cameraDistance: 14
    readonly property size daisSize: Qt.size(3.2, 10.8)
    readonly property var daisColours: ["#4A4F66", "#7E8AA8"]
    // The seats' home-direction arrows by day and by night, to stand out on this arena's cells.
    readonly property color arrowsColorDay: "#1B1440"
    readonly property color arrowsColorNight: "#F6D06F"

    function ground(x, z) {
        const r = Terrain.beyond(x, z, 3, 6.5)
        if (r < 0.5) return -0.6
        return Math.min(r, 14) * 0.03 + Math.max(0, r - 14) * 0.06 + Terrain.wobble(x, z) * Math.min(1, r / 5) * 0.6
    }

    Model {
        castsShadows: false
        receivesShadows: false
        geometry: HeightFieldMesh {
            size: Qt.size(200, 200)
            columns: 44
            rows: 44
            heights: Terrain.heights(44, 200, scenery.ground)
            ramp: ["#E9EEF4", "#F7FAFC", "#D8E2EE", "#B9C6D8", "#F2F6FA"]
            rampLow: -0.2
            rampHigh: 12
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    // The ranges: three sizes of peak, each one draw with its copies.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: MergedMesh {
            LatheMesh {
                profile: [Qt.vector2d(22, 0), Qt.vector2d(15, 9), Qt.vector2d(9, 17), Qt.vector2d(6, 21), Qt.vector2d(2.5, 27), Qt.vector2d(0, 30)]
                colours: ["#5E6A86", "#7A86A2", "#C9D6E6", "#F7FAFC", "#FFFFFF"]
                segments: 7
                copies: [Qt.vector3d(-60, 0, -110), Qt.vector3d(20, 0, -130), Qt.vector3d(85, 0, -95), Qt.vector3d(-110, 0, -40), Qt.vector3d(110, 0, -20)]
            }
            LatheMesh {
                profile: [Qt.vector2d(14, 0), Qt.vector2d(10, 6), Qt.vector2d(6, 11), Qt.vector2d(3, 15), Qt.vector2d(0, 18)]
                colours: ["#56617C", "#7A86A2", "#E6EEF6", "#FFFFFF"]
                segments: 6
                copies: [Qt.vector3d(-25, 0, -75), Qt.vector3d(45, 0, -70), Qt.vector3d(-70, 0, -60), Qt.vector3d(0, 0, -95), Qt.vector3d(70, 0, -45), Qt.vector3d(-55, 0, -15), Qt.vector3d(60, 0, 5)]
            }
            LatheMesh {
                profile: [Qt.vector2d(8, 0), Qt.vector2d(5.5, 4), Qt.vector2d(3, 7), Qt.vector2d(0, 9)]
                colours: ["#6A7590", "#A8B6CC", "#FFFFFF"]
                segments: 6
                copies: [Qt.vector3d(-32, 0, -40), Qt.vector3d(30, 0, -42), Qt.vector3d(-40, 0, -8), Qt.vector3d(38, 0, -12), Qt.vector3d(10, 0, -55), Qt.vector3d(-12, 0, -50)]
            }
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    // The crags that close the pass just beyond the board, near enough for the match's steep cameras to see
    // their snow caps rise between the HUD and the board's far end, and round its sides for a swivelled view.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: MergedMesh {
            LatheMesh {
                profile: [Qt.vector2d(4, -0.3), Qt.vector2d(3, 2.1), Qt.vector2d(1.9, 4), Qt.vector2d(1.1, 5.3), Qt.vector2d(0.45, 6.5), Qt.vector2d(0, 7)]
                colours: ["#4E5872", "#66718E", "#9AA8C0", "#EEF3F8", "#FFFFFF"]
                segments: 6
                copies: [Qt.vector3d(-7.5, 0, -12), Qt.vector3d(8, 0, -11.5), Qt.vector3d(-12, 0, -6), Qt.vector3d(12.5, 0, -4), Qt.vector3d(-11, 0, 6), Qt.vector3d(11.5, 0, 8)]
            }
            LatheMesh {
                profile: [Qt.vector2d(2.2, -0.3), Qt.vector2d(1.6, 1.0), Qt.vector2d(1.0, 2.1), Qt.vector2d(0.5, 2.9), Qt.vector2d(0, 3.4)]
                colours: ["#56617C", "#7A86A2", "#DDE6F0", "#FFFFFF"]
                segments: 5
                copies: [Qt.vector3d(-3.6, 0, -10.5), Qt.vector3d(3.4, 0, -10), Qt.vector3d(0.2, 0, -12.5), Qt.vector3d(-9, 0, -1), Qt.vector3d(9.5, 0, 2), Qt.vector3d(-5.5, 0, -14.5), Qt.vector3d(5.8, 0, -14)]
            }
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.pine
            count: 110
            seed: 23
            area: Qt.rect(-22, -28, 44, 40)
            clearing: Qt.rect(-4.5, -8, 9, 20)
            ground: 0.1
            minScale: 0.9
            maxScale: 2.0
            tints: ["#FFFFFF", "#E4ECF2", "#D6E4E0"]
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.boulder
            count: 40
            seed: 31
            area: Qt.rect(-12, -12, 24, 24)
            clearing: Qt.rect(-3, -7, 6, 14)
            ground: -0.05
            minScale: 0.5
            maxScale: 1.6
            tints: ["#FFFFFF", "#DDE3EE"]
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    // Prayer flags on poles across the pass, beyond the board.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: MergedMesh {
            LatheMesh {
                profile: [Qt.vector2d(0.07, 0), Qt.vector2d(0.05, 3), Qt.vector2d(0, 3.1)]
                colours: ["#6B3A1A", "#6B3A1A"]
                segments: 6
                copies: [Qt.vector3d(-3.2, 0, -7), Qt.vector3d(3.2, 0, -7), Qt.vector3d(-3.2, 0, -11), Qt.vector3d(3.2, 0, -11)]
            }
            RoundedBoxMesh { size: Qt.vector3d(0.32, 0.38, 0.03); radius: 0.01; steps: 1; colour: "#1F6FD0"
                copies: scenery.flags(0) }
            RoundedBoxMesh { size: Qt.vector3d(0.32, 0.38, 0.03); radius: 0.01; steps: 1; colour: "#F7EBCF"
                copies: scenery.flags(1) }
            RoundedBoxMesh { size: Qt.vector3d(0.32, 0.38, 0.03); radius: 0.01; steps: 1; colour: "#C0262D"
                copies: scenery.flags(2) }
            RoundedBoxMesh { size: Qt.vector3d(0.32, 0.38, 0.03); radius: 0.01; steps: 1; colour: "#4C9A3F"
                copies: scenery.flags(3) }
            RoundedBoxMesh { size: Qt.vector3d(0.32, 0.38, 0.03); radius: 0.01; steps: 1; colour: "#F29E1F"
                copies: scenery.flags(4) }
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }
    // Flags of one colour along the two strings: every fifth, sagging between the poles.
    function flags(colour) {
        const out = []
        for (const z of [-7, -11])
            for (let i = colour; i < 16; i += 5) {
                const t = (i + 0.5) / 16
                out.push(Qt.vector3d(-3.2 + 6.4 * t, 2.75 - 0.9 * 4 * t * (1 - t), z))
            }
        return out
    }

    Torches {
        night: scenery.night
        points: [Qt.vector3d(-2.6, 0, -6), Qt.vector3d(2.6, 0, -6), Qt.vector3d(-2.6, 0, 6), Qt.vector3d(2.6, 0, 6)]
    }

    property MergedMesh pine: MergedMesh {
        LatheMesh {
            profile: [Qt.vector2d(0.14, 0), Qt.vector2d(0.1, 0.6), Qt.vector2d(0, 0.62)]
            colours: ["#4A2810", "#6B3A1A"]
            segments: 6
        }
        LatheMesh {
            profile: [Qt.vector2d(0, 0.4), Qt.vector2d(0.8, 0.5), Qt.vector2d(0.45, 1.1), Qt.vector2d(0.62, 1.1),
                      Qt.vector2d(0.28, 1.7), Qt.vector2d(0.38, 1.7), Qt.vector2d(0, 2.4)]
            colours: ["#F7FAFC", "#1F4A3A", "#E9F0F4", "#2A5E44", "#F7FAFC", "#2F6B4A"]
            segments: 7
        }
    }

    property MergedMesh boulder: MergedMesh {
        LatheMesh {
            profile: [Qt.vector2d(0, -0.1), Qt.vector2d(0.55, -0.1), Qt.vector2d(0.63, 0.18), Qt.vector2d(0.5, 0.44),
                      Qt.vector2d(0.2, 0.62), Qt.vector2d(0, 0.65)]
            // Dark granite in bands under a small snow cap, so that a boulder stands out on the snow rather
            // than melting into it, and one near the camera reads as rock rather than as a pale slab.
            colours: ["#3E4458", "#4F576C", "#68718A", "#8A93A8", "#E2E8F2"]
            segments: 7
            scale: Qt.vector3d(1.25, 1, 0.85)
        }
    }
}
