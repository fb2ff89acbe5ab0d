import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine
import "terrain.js" as Terrain

// Ziruri: ruins on a ledge in a river gorge. The river runs past on both sides far below the ledge, red
// cliffs rise steeply to the left and right, and broken columns and fallen arches of an old temple stand
// among a few trees.
Node {
    id: scenery
    property bool night: false
    // Moonlight greys and cools every colour of the scenery; the torches warm the board alone.
    readonly property color tone: night ? "#A8AED6" : "white"
    readonly property var skyDay: ["#5A9AC8", "#B8D8E0", "#F0E6CC"]
    readonly property var skyNight: ["#08081E", "#14163C", "#2A2A5A"]
    readonly property bool sunBeam: true
    readonly property bool clouds: true
    readonly property real cameraDistance: 16
    readonly property size daisSize: Qt.size(10.8, 10.8)
    // The dais's bare quarters between the board's arms, each with a mandala inlaid.
    readonly property var daisMandalas: [Qt.vector3d(-2.75, 0, -2.75), Qt.vector3d(2.75, 0, -2.75), Qt.vector3d(-2.75, 0, 2.75),
                                         Qt.vector3d(2.75, 0, 2.75)]
    readonly property real daisMandalaRadius: 1.6
    readonly property var daisColours: ["#7A3A22", "#A8683E"]
    // The seats' home-direction arrows by day and by night, to stand out on this arena's cells.
    readonly property color arrowsColorDay: "#0E8C8C"
    readonly property color arrowsColorNight: "#F7EBCF"

    function ground(x, z) {
        const ax = Math.abs(x)
        if (ax < 7 && Math.abs(z) < 7) return -0.6
        // The ledge, the river's bed either side of it, then the cliffs.
        if (ax < 9) return 0.1 + Terrain.wobble(x, z) * 0.2
        if (ax < 16) return -3.5
        return -3.5 + Math.min(ax - 16, 14) * 1.8 + Terrain.wobble(x, z) * 1.5
    }

    Model {
        castsShadows: false
        receivesShadows: false
        geometry: HeightFieldMesh {
            size: Qt.size(200, 200)
            columns: 60
            rows: 60
            heights: Terrain.heights(60, 200, scenery.ground)
            ramp: ["#5A6A3A", "#6A8A42", "#8A5A3A", "#A8683E", "#C0805A", "#8A4A32", "#D09A6A"]
            rampLow: -3.5
            rampHigh: 22
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    // The river: a ribbon of water in each channel.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: MergedMesh {
            RoundedBoxMesh { size: Qt.vector3d(10, 0.1, 200); radius: 0.04; steps: 1; colour: "#2E7FA8"; offset: Qt.vector3d(-13, -2.2, 0) }
            RoundedBoxMesh { size: Qt.vector3d(10, 0.1, 200); radius: 0.04; steps: 1; colour: "#2E7FA8"; offset: Qt.vector3d(13, -2.2, 0) }
            // Foam where it breaks on stones.
            LatheMesh { profile: [Qt.vector2d(0, -0.2), Qt.vector2d(0.7, -0.2), Qt.vector2d(0.6, 0.2), Qt.vector2d(0, 0.35)]
                colours: ["#6A6A6A", "#8A8A80", "#E8F4F8"]; segments: 6
                copies: [Qt.vector3d(-12, -2.2, -8), Qt.vector3d(-14, -2.2, 4), Qt.vector3d(12.5, -2.2, -14), Qt.vector3d(14, -2.2, 2), Qt.vector3d(-12.5, -2.2, -24), Qt.vector3d(13, -2.2, -30)] }
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone; sheen: 0.5 }
    }

    // The temple's ruins: columns whole and broken, lintels and a fallen arch, one draw.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: MergedMesh {
            LatheMesh { profile: [Qt.vector2d(0.45, 0), Qt.vector2d(0.45, 0.3), Qt.vector2d(0.32, 0.35), Qt.vector2d(0.3, 3.2), Qt.vector2d(0.45, 3.3), Qt.vector2d(0.45, 3.6), Qt.vector2d(0, 3.62)]
                colours: ["#C8A07A", "#D8B48A", "#E0C09A", "#C8A07A", "#D8B48A", "#B89070"]; segments: 8
                copies: [Qt.vector3d(-7.8, 0, -7.8), Qt.vector3d(-7.8, 0, -3), Qt.vector3d(7.8, 0, -7.8), Qt.vector3d(-4, 0, -8.2), Qt.vector3d(0, 0, -8.2), Qt.vector3d(4, 0, -8.2)] }
            LatheMesh { profile: [Qt.vector2d(0.45, 0), Qt.vector2d(0.45, 0.3), Qt.vector2d(0.32, 0.35), Qt.vector2d(0.3, 1.4), Qt.vector2d(0.2, 1.55), Qt.vector2d(0, 1.5)]
                colours: ["#C8A07A", "#D8B48A", "#E0C09A", "#A88060", "#8A6A50"]; segments: 8
                copies: [Qt.vector3d(7.8, 0, -3), Qt.vector3d(-7.8, 0, 2), Qt.vector3d(7.8, 0, 3), Qt.vector3d(-7.8, 0, 7.5)] }
            RoundedBoxMesh { size: Qt.vector3d(9, 0.5, 0.9); radius: 0.08; colour: "#D0A880"; offset: Qt.vector3d(-2, 3.85, -8.2) }
            RoundedBoxMesh { size: Qt.vector3d(3.2, 0.5, 0.9); radius: 0.08; colour: "#C8A07A"; eulerRotation.z: 18; offset: Qt.vector3d(4.8, 3.4, -8.2) }
            RoundedBoxMesh { size: Qt.vector3d(0.9, 0.6, 5.5); radius: 0.08; colour: "#D0A880"; offset: Qt.vector3d(-7.8, 3.9, -5.4) }
            // Fallen drums of columns.
            LatheMesh { profile: [Qt.vector2d(0, -0.5), Qt.vector2d(0.32, -0.5), Qt.vector2d(0.32, 0.5), Qt.vector2d(0, 0.5)]
                colours: ["#B89070", "#D8B48A", "#B89070"]; segments: 8; eulerRotation.z: 90
                copies: [Qt.vector3d(6.8, 0.3, 6.5), Qt.vector3d(-6.5, 0.3, 5), Qt.vector3d(7.2, 0.3, -5.2)] }
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.tree
            points: Terrain.scatter(80, 9, Qt.rect(-60, -80, 120, 86), Qt.rect(-22, -90, 44, 120), scenery.ground, 0.3)
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    // Rubble, ferns and fallen stones on the ledge in front of the board.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.rubble
            count: 36
            seed: 21
            area: Qt.rect(-8.8, -8, 17.6, 22)
            clearing: Qt.rect(-6.2, -9, 12.4, 15.4)
            ground: 0.05
            minScale: 0.6
            maxScale: 1.4
            tints: ["#FFFFFF", "#F0E0D0", "#E0E8D0"]
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    Torches {
        night: scenery.night
        points: [Qt.vector3d(-6.4, 0, -6.4), Qt.vector3d(6.4, 0, -6.4), Qt.vector3d(-6.4, 0, 6.4), Qt.vector3d(6.4, 0, 6.4)]
    }

    property MergedMesh rubble: MergedMesh {
        RoundedBoxMesh { size: Qt.vector3d(0.9, 0.5, 0.6); radius: 0.08; colour: "#C8A07A"; eulerRotation.y: 20 }
        RoundedBoxMesh { size: Qt.vector3d(0.5, 0.35, 0.45); radius: 0.06; colour: "#B89070"; offset: Qt.vector3d(0.7, 0, 0.4) }
        ExtrusionMesh { outline: Terrain.star(6, 0.8, 0.25); height: 0.06; bevel: 0.02; sideColour: "#2F6B2A"; topColour: "#5BAA48"; offset: Qt.vector3d(-0.6, 0, 0.3) }
    }

    property MergedMesh tree: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0.3, 0), Qt.vector2d(0.2, 1.2), Qt.vector2d(0, 1.25)]; colours: ["#4A2810", "#6B3A1A"]; segments: 6 }
        LatheMesh { profile: [Qt.vector2d(0, 1.0), Qt.vector2d(1.6, 1.3), Qt.vector2d(1.8, 2.0), Qt.vector2d(1.2, 2.8), Qt.vector2d(0, 3.1)]
            colours: ["#2F6B2A", "#3E8436", "#4C9A3F", "#6FBA52"]; segments: 7 }
    }
}
