import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine
import "terrain.js" as Terrain

// Dakkhan: the top of a basalt plateau. Clusters of dark hexagonal columns break through ochre grass,
// flat-topped mesas step away to the horizon, and dry grass tufts fill the foreground.
Node {
    id: scenery
    property bool night: false
    // Moonlight greys and cools every colour of the scenery; the torches warm the board alone.
    readonly property color tone: night ? "#A8AED6" : "white"
    readonly property var skyDay: ["#6A9CC8", "#C6D8D8", "#F2E2C0"]
    readonly property var skyNight: ["#0A0A22", "#1A163E", "#3A2A56"]
    readonly property bool sunBeam: true
    readonly property bool clouds: true
    readonly property real cameraDistance: 13
    // Deep enough to hold the seats' home cells at both ends.
    readonly property size daisSize: Qt.size(4.4, 9.8)
    readonly property var daisColours: ["#2E2A30", "#5A4A44"]
    // The seats' home-direction arrows by day and by night, to stand out on this arena's cells.
    readonly property color arrowsColorDay: "#F29E1F"
    readonly property color arrowsColorNight: "#F7EBCF"

    function ground(x, z) {
        const r = Terrain.beyond(x, z, 4, 5)
        if (r < 0.5) return -0.6
        return Math.min(r, 18) * 0.02 + Terrain.wobble(x, z) * Math.min(1, r / 6) * 0.3
    }

    Model {
        castsShadows: false
        receivesShadows: false
        geometry: HeightFieldMesh {
            size: Qt.size(200, 200)
            columns: 44
            rows: 44
            heights: Terrain.heights(44, 200, scenery.ground)
            ramp: ["#6A5A3A", "#9A8448", "#B89A52", "#8A7A44", "#A08A4A"]
            rampLow: -0.2
            rampHigh: 1.2
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    // The mesas: stepped flat-topped hills, one draw.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: MergedMesh {
            ExtrusionMesh { outline: Terrain.circle(16, 9); height: 9; bevel: 0.6; sideColour: "#4A3A3A"; topColour: "#8A7A44"
                copies: [Qt.vector3d(-50, 0, -90), Qt.vector3d(40, 0, -110), Qt.vector3d(95, 0, -60), Qt.vector3d(-100, 0, -40)] }
            ExtrusionMesh { outline: Terrain.circle(11, 8); height: 5; bevel: 0.5; sideColour: "#5A4444"; topColour: "#9A8448"
                copies: [Qt.vector3d(-20, 0, -60), Qt.vector3d(25, 0, -70), Qt.vector3d(-60, 0, -30), Qt.vector3d(60, 0, -25), Qt.vector3d(5, 0, -100)] }
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    // Basalt columns in clusters, baked into one mesh: one hexagonal prism of many heights.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.column
            count: 120
            seed: 19
            area: Qt.rect(-24, -34, 48, 50)
            clearing: Qt.rect(-5.5, -6.5, 11, 20)
            ground: -0.2
            minScale: 0.4
            maxScale: 1.6
            tints: ["#FFFFFF", "#D8D0E0", "#C8C0C8", "#E0D8D0"]
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.tuft
            count: 150
            seed: 43
            area: Qt.rect(-12, -12, 24, 26)
            clearing: Qt.rect(-3.2, -5.6, 6.4, 11.2)
            ground: -0.02
            minScale: 0.6
            maxScale: 1.4
            tints: ["#FFFFFF", "#F0E0C0", "#E0E8C0"]
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    Torches {
        night: scenery.night
        points: [Qt.vector3d(-3.4, 0, -4.8), Qt.vector3d(3.4, 0, -4.8), Qt.vector3d(-3.4, 0, 4.8), Qt.vector3d(3.4, 0, 4.8)]
    }

    property MergedMesh column: MergedMesh {
        ExtrusionMesh { outline: Terrain.circle(0.5, 6); height: 1.6; bevel: 0.06; sideColour: "#4A4652"; topColour: "#8A8070" }
        ExtrusionMesh { outline: Terrain.circle(0.42, 6); height: 1.0; bevel: 0.05; sideColour: "#57525E"; topColour: "#9A8E78"; offset.x: 0.8 }
        ExtrusionMesh { outline: Terrain.circle(0.45, 6); height: 2.2; bevel: 0.06; sideColour: "#3E3A46"; topColour: "#7E7668"; offset: Qt.vector3d(0.3, 0, 0.75) }
    }

    property MergedMesh tuft: GrassTuft { root: "#6A5A2A"; tip: "#D2B864"; height: 0.8 }
}
