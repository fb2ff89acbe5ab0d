import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine
import "terrain.js" as Terrain

// Dandak: a clearing in deep forest. Ranks of broad trees and pines close in on every side and climb the
// hills behind; ferns and flowering bushes fill the foreground; torches on carved posts at the corners.
Node {
    id: scenery
    property bool night: false
    // False at the low graphics level: thinner woods of plainer trees, which the software renderer draws
    // in a fraction of the time. Made at the stored level.
    property bool detailed: GraphicsSetting.high
    // Moonlight greys and cools every colour of the scenery; the torches warm the board alone.
    readonly property color tone: night ? "#A8AED6" : "white"
    readonly property var skyDay: ["#5FA39A", "#B9DDC4", "#E9F1D2"]
    readonly property var skyNight: ["#0B0A24", "#161640", "#2C2A5E"]
    readonly property bool sunBeam: true
    readonly property bool clouds: true
    readonly property real cameraDistance: 15.5
    readonly property size daisSize: Qt.size(10.8, 10.8)
    // The dais's bare quarters between the board's arms, each with a mandala inlaid.
    readonly property var daisMandalas: [Qt.vector3d(-2.75, 0, -2.75), Qt.vector3d(2.75, 0, -2.75), Qt.vector3d(-2.75, 0, 2.75),
                                         Qt.vector3d(2.75, 0, 2.75)]
    readonly property real daisMandalaRadius: 1.6
    readonly property var daisColours: ["#5A3A22", "#3A5A2A"]
    // The seats' home-direction arrows by day and by night, to stand out on this arena's cells.
    readonly property color arrowsColorDay: "#6E1423"
    readonly property color arrowsColorNight: "#F6D06F"

    function ground(x, z) {
        const r = Terrain.beyond(x, z, 7, 7)
        if (r < 0.5) return -0.6
        return Math.min(r, 16) * 0.02 + Math.max(0, r - 16) * 0.35 + Terrain.wobble(x, z) * Math.min(1, r / 6) * 0.5
    }

    Model {
        castsShadows: false
        receivesShadows: false
        geometry: HeightFieldMesh {
            size: Qt.size(200, 200)
            columns: 50
            rows: 50
            heights: Terrain.heights(50, 200, scenery.ground)
            ramp: ["#2F5E28", "#3E7F34", "#4C9A3F", "#3A7432", "#2C5A2A", "#24482A"]
            rampLow: -0.2
            rampHigh: 14
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    // Broad trees round the clearing, baked into one mesh.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.broadTree
            count: scenery.detailed ? 120 : 80
            seed: 11
            area: Qt.rect(-26, -30, 52, 44)
            clearing: Qt.rect(-8, -8, 16, 19)
            ground: 0
            minScale: 1.0
            maxScale: 1.7
            tints: ["#FFFFFF", "#E2F0D2", "#F3E8C4", "#D0E4C4"]
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    // Pines behind and beside, taller, another draw.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.pine
            count: scenery.detailed ? 90 : 60
            seed: 5
            area: Qt.rect(-30, -34, 60, 48)
            clearing: Qt.rect(-9, -9, 18, 21)
            ground: 0.1
            minScale: 1.1
            maxScale: 2.0
            tints: ["#FFFFFF", "#DDEBD0", "#C8DCC0"]
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    // The forest on the hills, seen from far: big pines set on the slopes.
    Model {
        castsShadows: false
        receivesShadows: false
        scale: Qt.vector3d(2.6, 2.6, 2.6)
        geometry: ScatterMesh {
            form: scenery.pine
            points: Terrain.scatter(scenery.detailed ? 160 : 100, 3, Qt.rect(-90, -95, 180, 70), Qt.rect(-30, -36, 60, 60), scenery.ground, 0.3)
                .map(p => Qt.vector3d(p.x / 2.6, p.y / 2.6, p.z / 2.6))
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    // Ferns, bushes in flower and mossy rocks at the edges of the clearing.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.bush
            count: scenery.detailed ? 70 : 60
            seed: 17
            area: Qt.rect(-12, -10, 24, 22)
            clearing: Qt.rect(-6.6, -6.6, 13.2, 13.2)
            ground: -0.05
            minScale: 0.6
            maxScale: 1.3
            tints: ["#FFFFFF", "#F0E6D0", "#E0F0D0", "#F4D8D0"]
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.rock
            count: scenery.detailed ? 26 : 20
            seed: 29
            area: Qt.rect(-11, -10, 22, 21)
            clearing: Qt.rect(-6.4, -6.4, 12.8, 12.8)
            ground: -0.05
            minScale: 0.5
            maxScale: 1.2
            tints: ["#FFFFFF", "#D8E0C8"]
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    Torches {
        night: scenery.night
        points: [Qt.vector3d(-6.8, 0, -6.8), Qt.vector3d(6.8, 0, -6.8), Qt.vector3d(-6.8, 0, 6.8), Qt.vector3d(6.8, 0, 6.8)]
    }

    property MergedMesh broadTree: MergedMesh {
        LatheMesh {
            profile: [Qt.vector2d(0.22, 0), Qt.vector2d(0.15, 0.5), Qt.vector2d(0.12, 1.0), Qt.vector2d(0, 1.02)]
            colours: ["#4A2810", "#6B3A1A", "#6B3A1A"]
            segments: 6
        }
        LatheMesh {
            profile: [Qt.vector2d(0, 0.8), Qt.vector2d(0.8, 0.95), Qt.vector2d(1.05, 1.35), Qt.vector2d(0.95, 1.8),
                      Qt.vector2d(0.6, 2.15), Qt.vector2d(0, 2.3)]
            colours: ["#24502A", "#2F6B2A", "#4C9A3F", "#5BAA48", "#6FBA52"]
            segments: scenery.detailed ? 7 : 5
        }
        LatheMesh {
            profile: [Qt.vector2d(0, 1.6), Qt.vector2d(0.55, 1.7), Qt.vector2d(0.6, 2.1), Qt.vector2d(0.3, 2.45), Qt.vector2d(0, 2.5)]
            colours: ["#2F6B2A", "#4C9A3F", "#6FBA52", "#86C75E"]
            segments: 6
            offset: Qt.vector3d(0.45, 0.2, 0.2)
        }
    }

    property MergedMesh pine: MergedMesh {
        LatheMesh {
            profile: [Qt.vector2d(0.14, 0), Qt.vector2d(0.1, 0.6), Qt.vector2d(0, 0.62)]
            colours: ["#4A2810", "#6B3A1A"]
            segments: 6
        }
        LatheMesh {
            profile: [Qt.vector2d(0, 0.4), Qt.vector2d(0.85, 0.5), Qt.vector2d(0.5, 1.1), Qt.vector2d(0.66, 1.1),
                      Qt.vector2d(0.3, 1.7), Qt.vector2d(0.42, 1.7), Qt.vector2d(0, 2.4)]
            colours: ["#1F4A26", "#2F6B2A", "#28602A", "#3E8436", "#2F6B2A", "#4C9A3F"]
            segments: scenery.detailed ? 7 : 5
        }
    }

    property MergedMesh bush: MergedMesh {
        LatheMesh {
            profile: [Qt.vector2d(0, 0), Qt.vector2d(0.55, 0.05), Qt.vector2d(0.6, 0.3), Qt.vector2d(0.45, 0.55), Qt.vector2d(0, 0.65)]
            colours: ["#2F6B2A", "#3E8436", "#4C9A3F", "#5BAA48"]
            segments: scenery.detailed ? 7 : 5
        }
        LatheMesh {
            profile: [Qt.vector2d(0, -0.05), Qt.vector2d(0.09, -0.03), Qt.vector2d(0.07, 0.05), Qt.vector2d(0, 0.07)]
            colours: ["#F29E1F", "#F6D06F", "#F6D06F"]
            segments: 5
            copies: [Qt.vector3d(0.3, 0.5, 0.2), Qt.vector3d(-0.25, 0.52, 0.25), Qt.vector3d(0.05, 0.62, -0.1),
                     Qt.vector3d(0.4, 0.32, -0.3), Qt.vector3d(-0.42, 0.35, -0.15)]
        }
        // Fern fronds round the bush.
        ExtrusionMesh {
            outline: Terrain.star(7, 0.95, 0.3)
            height: 0.05
            bevel: 0.02
            sideColour: "#2F6B2A"
            topColour: "#5BAA48"
        }
    }

    property MergedMesh rock: MergedMesh {
        LatheMesh {
            profile: [Qt.vector2d(0, -0.1), Qt.vector2d(0.5, -0.1), Qt.vector2d(0.55, 0.15), Qt.vector2d(0.35, 0.4), Qt.vector2d(0, 0.45)]
            colours: ["#5A5A4A", "#7C7A66", "#8C9A6A", "#6FA050"]
            segments: 6
            scale: Qt.vector3d(1.3, 1, 0.9)
        }
    }
}
