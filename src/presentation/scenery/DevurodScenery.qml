import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine

// Devurod: a temple terrace above the clouds. A sea of cloud fills the view to the horizon, pavilion
// columns with gold caps stand at the terrace's edge, and floating islands carry small shrines.
Node {
    id: scenery
    property bool night: false
    // Moonlight greys and cools every colour of the scenery; the torches warm the board alone.
    readonly property color tone: night ? "#A8AED6" : "white"
    readonly property var skyDay: ["#4A86D0", "#A8CCF0", "#F7EBE0"]
    readonly property var skyNight: ["#0A0826", "#1E1650", "#4A3A80"]
    readonly property bool sunBeam: true
    readonly property bool clouds: false
    readonly property real cameraDistance: 13
    // Deep enough to hold the seats' home cells at both ends.
    readonly property size daisSize: Qt.size(4.4, 9.8)
    readonly property var daisColours: ["#F7EBCF", "#0E8C8C"]
    // The seats' home-direction arrows by day and by night, to stand out on this arena's cells.
    readonly property color arrowsColorDay: "#6E1423"
    readonly property color arrowsColorNight: "#F6D06F"

    // The terrace: a tiled stone platform with a gold edge.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: MergedMesh {
            RoundedBoxMesh { size: Qt.vector3d(13, 1.6, 15); radius: 0.2; offset.y: -1.4; colour: "#D8C8B0" }
            RoundedBoxMesh { size: Qt.vector3d(13.3, 0.2, 15.3); radius: 0.06; offset.y: -0.62; colour: "#F6D06F" }
            RoundedBoxMesh { size: Qt.vector3d(11, 3, 13); radius: 0.3; offset.y: -3.5; colour: "#A89080" }
            // Pavilion columns with gold caps along both long sides.
            LatheMesh { profile: [Qt.vector2d(0.4, 0), Qt.vector2d(0.28, 0.3), Qt.vector2d(0.24, 3.0), Qt.vector2d(0.42, 3.2), Qt.vector2d(0.3, 3.5), Qt.vector2d(0, 3.8)]
                colours: ["#F7EBCF", "#F7EBCF", "#F6D06F", "#F29E1F", "#F6D06F"]; segments: 10; offset.y: -0.55
                copies: [Qt.vector3d(-6, 0, -7), Qt.vector3d(-6, 0, -2.3), Qt.vector3d(-6, 0, 2.3), Qt.vector3d(6, 0, -7), Qt.vector3d(6, 0, -2.3), Qt.vector3d(6, 0, 2.3)] }
            // A balustrade round the terrace, and lotus urns at the front.
            RoundedBoxMesh { size: Qt.vector3d(0.18, 0.6, 0.18); radius: 0.04; steps: 1; colour: "#F7EBCF"; offset.y: -0.25; copies: scenery.balusters }
            RoundedBoxMesh { size: Qt.vector3d(12.8, 0.12, 0.26); radius: 0.04; steps: 1; colour: "#F6D06F"; offset.y: 0.1
                copies: [Qt.vector3d(0, 0, 7.3), Qt.vector3d(0, 0, -7.3)] }
            RoundedBoxMesh { size: Qt.vector3d(0.26, 0.12, 14.8); radius: 0.04; steps: 1; colour: "#F6D06F"; offset.y: 0.1
                copies: [Qt.vector3d(6.3, 0, 0), Qt.vector3d(-6.3, 0, 0)] }
            LatheMesh { profile: [Qt.vector2d(0.25, 0), Qt.vector2d(0.42, 0.3), Qt.vector2d(0.36, 0.6), Qt.vector2d(0.45, 0.68), Qt.vector2d(0, 0.7)]
                colours: ["#0B6B6B", "#0E8C8C", "#F6D06F", "#4C9A3F"]; segments: 10; offset.y: -0.55
                copies: [Qt.vector3d(-4.5, 0, 6.3), Qt.vector3d(-1.5, 0, 6.3), Qt.vector3d(1.5, 0, 6.3), Qt.vector3d(4.5, 0, 6.3)] }
            LatheMesh { profile: [Qt.vector2d(0, 0), Qt.vector2d(0.2, 0.1), Qt.vector2d(0.12, 0.3), Qt.vector2d(0, 0.35)]
                colours: ["#F29E1F", "#F6D06F", "#FFFFFF"]; segments: 8; offset.y: 0.15
                copies: [Qt.vector3d(-4.5, 0, 6.3), Qt.vector3d(-1.5, 0, 6.3), Qt.vector3d(1.5, 0, 6.3), Qt.vector3d(4.5, 0, 6.3)] }
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }
    // Posts of the balustrade along the terrace's four edges.
    readonly property var balusters: {
        const out = []
        for (let x = -6.2; x <= 6.21; x += 0.8) out.push(Qt.vector3d(x, 0, 7.3), Qt.vector3d(x, 0, -7.3))
        for (let z = -6.5; z <= 6.51; z += 0.8) out.push(Qt.vector3d(6.3, 0, z), Qt.vector3d(-6.3, 0, z))
        return out
    }

    // The sea of cloud: big soft puffs below the terrace, baked into one mesh.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.puff
            count: 260
            seed: 8
            area: Qt.rect(-90, -120, 180, 150)
            clearing: Qt.rect(-6, -7, 12, 12)
            ground: -4.5
            minScale: 2.0
            maxScale: 5.5
            tints: ["#FFFFFF", "#F8F0F8", "#F0F4FF", "#FFF4E8"]
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    // Closer puffs hugging the terrace, so that the top view sees cloud on every side.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.puff
            count: 70
            seed: 12
            area: Qt.rect(-22, -20, 44, 44)
            clearing: Qt.rect(-5.5, -6.5, 11, 13)
            ground: -3.2
            minScale: 1.5
            maxScale: 3.0
            tints: ["#FFFFFF", "#F8F0F8", "#FFF4E8"]
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    // Floating islands with shrines.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: MergedMesh {
            LatheMesh { profile: [Qt.vector2d(0, -6), Qt.vector2d(2, -4), Qt.vector2d(4, -1), Qt.vector2d(4.5, 0), Qt.vector2d(0, 0.2)]
                colours: ["#6A5A4A", "#8A7060", "#A88A6A", "#4C9A3F"]; segments: 8
                copies: [Qt.vector3d(-22, 2, -40), Qt.vector3d(26, 5, -55), Qt.vector3d(-8, 9, -80)] }
            LatheMesh { profile: [Qt.vector2d(1.4, 0), Qt.vector2d(1.4, 1.6), Qt.vector2d(1.7, 1.8), Qt.vector2d(0.9, 3), Qt.vector2d(0.3, 4), Qt.vector2d(0, 4.6)]
                colours: ["#F7EBCF", "#F6D06F", "#C0262D", "#F29E1F", "#F6D06F"]; segments: 8
                copies: [Qt.vector3d(-22, 2.2, -40), Qt.vector3d(26, 5.2, -55), Qt.vector3d(-8, 9.2, -80)] }
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    Torches {
        night: scenery.night
        points: [Qt.vector3d(-3.4, -0.55, -4.8), Qt.vector3d(3.4, -0.55, -4.8), Qt.vector3d(-3.4, -0.55, 4.8), Qt.vector3d(3.4, -0.55, 4.8)]
    }

    property MergedMesh puff: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0, -0.2), Qt.vector2d(1, 0), Qt.vector2d(1.1, 0.4), Qt.vector2d(0.8, 0.8), Qt.vector2d(0, 1)]
            colours: ["#D8D8F0", "#F4F4FC", "#FFFFFF", "#FFFFFF"]; segments: 8 }
        LatheMesh { profile: [Qt.vector2d(0, 0), Qt.vector2d(0.7, 0.1), Qt.vector2d(0.75, 0.4), Qt.vector2d(0.5, 0.7), Qt.vector2d(0, 0.8)]
            colours: ["#E0E0F4", "#FFFFFF", "#FFFFFF", "#FFFFFF"]; segments: 7; offset: Qt.vector3d(0.9, 0.1, 0.3) }
    }
}
