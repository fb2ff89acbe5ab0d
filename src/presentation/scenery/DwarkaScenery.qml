import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine
import "terrain.js" as Terrain

// Dwarka: a city on the sea. The board stands on a sandstone quay with palms; white and saffron palaces
// with domes and spires crowd the shores behind and beside it, boats with sails ride the waves.
Node {
    id: scenery
    property bool night: false
    // Moonlight greys and cools every colour of the scenery; the torches warm the board alone.
    readonly property color tone: night ? "#A8AED6" : "white"
    readonly property var skyDay: ["#3E8CC8", "#A8D4E8", "#F4ECD8"]
    readonly property var skyNight: ["#060A24", "#10204A", "#243C70"]
    readonly property bool sunBeam: true
    readonly property bool clouds: true
    readonly property real cameraDistance: 13
    readonly property size daisSize: Qt.size(5, 7.4)
    readonly property var daisColours: ["#8A5A3A", "#0E8C8C"]
    // The seats' home-direction arrows by day and by night, to stand out on this arena's cells.
    readonly property color arrowsColorDay: "#6E1423"
    readonly property color arrowsColorNight: "#F7EBCF"

    // The sea with its swell.
    function sea(x, z) {
        return -1.2 + 0.18 * Math.sin(x * 0.7 + z * 0.3) + 0.12 * Math.cos(z * 0.9 - x * 0.2)
    }

    Model {
        castsShadows: false
        receivesShadows: false
        geometry: HeightFieldMesh {
            size: Qt.size(240, 240)
            columns: 60
            rows: 60
            heights: Terrain.heights(60, 240, scenery.sea)
            ramp: ["#0B5A7A", "#0E8C8C", "#2EA0B0", "#6CC4C8"]
            rampLow: -1.5
            rampHigh: -0.95
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone; sheen: 0.6 }
    }

    // The quay, and the shores and palaces of the city, one draw.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: MergedMesh {
            RoundedBoxMesh { size: Qt.vector3d(10, 1.5, 12); radius: 0.2; offset.y: -1.0; colour: "#C89A6A" }
            RoundedBoxMesh { size: Qt.vector3d(10.3, 0.15, 12.3); radius: 0.05; offset.y: -0.3; colour: "#F6D06F" }
            // Steps down to the water at the front.
            RoundedBoxMesh { size: Qt.vector3d(4, 0.35, 1); radius: 0.05; offset: Qt.vector3d(0, -0.6, 6.4); colour: "#B88A5A" }
            RoundedBoxMesh { size: Qt.vector3d(4, 0.35, 1); radius: 0.05; offset: Qt.vector3d(0, -0.95, 7.2); colour: "#A87A4A" }
            // Lotus urns and mooring posts along the quay's front.
            LatheMesh { profile: [Qt.vector2d(0.25, 0), Qt.vector2d(0.42, 0.3), Qt.vector2d(0.36, 0.6), Qt.vector2d(0.45, 0.68), Qt.vector2d(0, 0.7)]
                colours: ["#6E1423", "#C0262D", "#F6D06F", "#4C9A3F"]; segments: 10; offset.y: -0.25
                copies: [Qt.vector3d(-4.3, 0, 5.3), Qt.vector3d(-2.6, 0, 5.6), Qt.vector3d(2.6, 0, 5.6), Qt.vector3d(4.3, 0, 5.3)] }
            LatheMesh { profile: [Qt.vector2d(0.18, 0), Qt.vector2d(0.16, 0.6), Qt.vector2d(0.22, 0.66), Qt.vector2d(0, 0.75)]
                colours: ["#6B3A1A", "#8A5A3A", "#F6D06F"]; segments: 8; offset.y: -1.3
                copies: [Qt.vector3d(-2.5, 0, 7.8), Qt.vector3d(2.5, 0, 7.8), Qt.vector3d(-5.3, 0, 4), Qt.vector3d(5.3, 0, 4)] }
            // The shores.
            RoundedBoxMesh { size: Qt.vector3d(90, 2, 30); radius: 0.3; offset: Qt.vector3d(0, -0.6, -48); colour: "#C8A070" }
            RoundedBoxMesh { size: Qt.vector3d(26, 2, 60); radius: 0.3; offset: Qt.vector3d(-30, -0.6, -10); colour: "#C8A070" }
            RoundedBoxMesh { size: Qt.vector3d(26, 2, 60); radius: 0.3; offset: Qt.vector3d(30, -0.6, -10); colour: "#C8A070" }
            // Palaces: white blocks with saffron bands, several sizes.
            RoundedBoxMesh { size: Qt.vector3d(6, 5, 5); radius: 0.15; faceColours: ["#F7EBCF", "#F7EBCF", "#FFFFFF", "#E8D8B8", "#F7EBCF", "#F7EBCF"]
                offset.y: 2.9
                copies: scenery.palaces }
            RoundedBoxMesh { size: Qt.vector3d(6.3, 0.4, 5.3); radius: 0.1; colour: "#F29E1F"; offset.y: 5.4; copies: scenery.palaces }
            LatheMesh { profile: [Qt.vector2d(2, 0), Qt.vector2d(2, 0.6), Qt.vector2d(1.5, 1.8), Qt.vector2d(0.5, 2.6), Qt.vector2d(0.15, 3.2), Qt.vector2d(0, 3.6)]
                colours: ["#F7EBCF", "#FFFFFF", "#F6D06F", "#F29E1F", "#C0262D"]; segments: 10; offset.y: 5.6; copies: scenery.palaces }
            // Spires between them.
            LatheMesh { profile: [Qt.vector2d(0.9, 0), Qt.vector2d(0.8, 7), Qt.vector2d(1.1, 7.3), Qt.vector2d(0.5, 9), Qt.vector2d(0, 10.5)]
                colours: ["#F0E0C8", "#F6D06F", "#F29E1F", "#F6D06F"]; segments: 8; offset.y: 0.4
                copies: [Qt.vector3d(-14, 0, -40), Qt.vector3d(4, 0, -44), Qt.vector3d(22, 0, -38), Qt.vector3d(-24, 0, -12), Qt.vector3d(24, 0, -4)] }
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }
    readonly property var palaces: [Qt.vector3d(-24, 0, -40), Qt.vector3d(-8, 0, -42), Qt.vector3d(12, 0, -44), Qt.vector3d(28, 0, -40),
        Qt.vector3d(-26, 0, -24), Qt.vector3d(26, 0, -22), Qt.vector3d(-22, 0, 0), Qt.vector3d(22, 0, 10), Qt.vector3d(-34, 0, -50), Qt.vector3d(0, 0, -56)]

    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.boat
            count: 16
            seed: 4
            area: Qt.rect(-16, -32, 32, 44)
            clearing: Qt.rect(-6.5, -7.5, 13, 20)
            ground: -1.15
            minScale: 0.8
            maxScale: 1.3
            tints: ["#FFFFFF", "#F0E0D0", "#E0ECF0"]
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.palm
            points: [Qt.vector3d(-4.3, -0.25, -5.3), Qt.vector3d(4.3, -0.25, -5.3), Qt.vector3d(-4.3, -0.25, 1.5), Qt.vector3d(4.3, -0.25, 2.5),
                Qt.vector3d(-20, 0.4, -30), Qt.vector3d(-16, 0.4, -36), Qt.vector3d(18, 0.4, -30), Qt.vector3d(-20, 0.4, -5), Qt.vector3d(20, 0.4, 2), Qt.vector3d(8, 0.4, -36)]
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    Torches {
        night: scenery.night
        points: [Qt.vector3d(-3.2, -0.25, -4.2), Qt.vector3d(3.2, -0.25, -4.2), Qt.vector3d(-3.2, -0.25, 4.6), Qt.vector3d(3.2, -0.25, 4.6)]
    }

    property MergedMesh boat: MergedMesh {
        ExtrusionMesh { outline: [Qt.vector2d(-1.2, 0), Qt.vector2d(-0.6, -0.45), Qt.vector2d(0.8, -0.45), Qt.vector2d(1.4, 0.1), Qt.vector2d(0.8, 0.45), Qt.vector2d(-0.6, 0.45)]
            height: 0.4; bevel: 0.06; sideColour: "#6E1423"; topColour: "#8A5A3A" }
        LatheMesh { profile: [Qt.vector2d(0.04, 0.3), Qt.vector2d(0.03, 2.2), Qt.vector2d(0, 2.25)]; colours: ["#6B3A1A"]; segments: 4 }
        RoundedBoxMesh { size: Qt.vector3d(0.05, 1.5, 1.3); radius: 0.02; steps: 1; colour: "#F7EBCF"; offset: Qt.vector3d(0.05, 1.35, 0); eulerRotation.y: 90 }
        RoundedBoxMesh { size: Qt.vector3d(1.32, 0.25, 0.06); radius: 0.02; steps: 1; colour: "#F29E1F"; offset: Qt.vector3d(0, 1.6, 0.06) }
    }

    property MergedMesh palm: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0.16, 0), Qt.vector2d(0.12, 1.5), Qt.vector2d(0.1, 2.6), Qt.vector2d(0, 2.65)]
            colours: ["#6B4A2A", "#8A6A3A", "#6B4A2A"]; segments: 6; eulerRotation.z: 6 }
        ExtrusionMesh { outline: Terrain.star(7, 1.4, 0.22); height: 0.08; bevel: 0.03; sideColour: "#2F6B2A"; topColour: "#4C9A3F"; offset: Qt.vector3d(0.28, 2.55, 0) }
        LatheMesh { profile: [Qt.vector2d(0, 2.45), Qt.vector2d(0.22, 2.5), Qt.vector2d(0, 2.7)]; colours: ["#6B4A2A", "#8A6A3A"]; segments: 5; offset.x: 0.28 }
    }
}
