import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine
import "terrain.js" as Terrain

// Kurukshetra: a war camp on the plain. Rows of striped tents with pennants ring the field, banners on
// tall poles stand at its corners, shields and spear stacks lie about, hills of dust close the view.
Node {
    id: scenery
    property bool night: false
    // False at the low graphics level: fewer things strewn in front of the field. Made at the stored level.
    property bool detailed: GraphicsSetting.high
    // Moonlight greys and cools every colour of the scenery; the torches warm the board alone.
    readonly property color tone: night ? "#A8AED6" : "white"
    readonly property var skyDay: ["#C8844A", "#EAC890", "#F7EBCF"]
    readonly property var skyNight: ["#120A20", "#2A1438", "#5A2A3A"]
    readonly property bool sunBeam: true
    readonly property bool clouds: true
    readonly property real cameraDistance: 13.5
    readonly property size daisSize: Qt.size(6.6, 6.4)
    readonly property var daisColours: ["#6E1423", "#8A5A2A"]
    // The seats' home-direction arrows by day and by night, to stand out on this arena's cells.
    readonly property color arrowsColorDay: "#1B1440"
    readonly property color arrowsColorNight: "#F29E1F"

    function ground(x, z) {
        const r = Terrain.beyond(x, z, 4.5, 4.5)
        if (r < 0.5) return -0.6
        return Math.min(r, 30) * 0.015 + Math.max(0, r - 30) * 0.15 + Terrain.wobble(x, z) * Math.min(1, r / 6) * 0.3
    }

    Model {
        castsShadows: false
        receivesShadows: false
        geometry: HeightFieldMesh {
            size: Qt.size(200, 200)
            columns: 44
            rows: 44
            heights: Terrain.heights(44, 200, scenery.ground)
            ramp: ["#9A7A4A", "#B8925A", "#A88A52", "#8A8A4A", "#C8A468"]
            rampLow: -0.2
            rampHigh: 6
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    // Tents: a striped drum under a cone, a pennant on top; baked into one mesh round the camp.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.tent
            count: 70
            seed: 7
            area: Qt.rect(-30, -40, 60, 52)
            clearing: Qt.rect(-7.5, -7.5, 15, 16.5)
            ground: 0
            minScale: 1.0
            maxScale: 1.6
            tints: ["#FFFFFF", "#F0D8D0", "#E0E8F8", "#F8ECC8"]
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    // Banners at the field's corners, shields and spear stacks along its sides: one draw.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: MergedMesh {
            LatheMesh { profile: [Qt.vector2d(0.08, 0), Qt.vector2d(0.06, 4), Qt.vector2d(0.14, 4.1), Qt.vector2d(0, 4.4)]
                colours: ["#6B3A1A", "#6B3A1A", "#F6D06F"]; segments: 6
                copies: [Qt.vector3d(-6, 0, -6), Qt.vector3d(6, 0, -6), Qt.vector3d(-6, 0, 6), Qt.vector3d(6, 0, 6)] }
            RoundedBoxMesh { size: Qt.vector3d(1.1, 1.6, 0.05); radius: 0.03; steps: 1; colour: "#C0262D"
                copies: [Qt.vector3d(-5.4, 3.1, -6), Qt.vector3d(5.4, 3.1, -6), Qt.vector3d(-5.4, 3.1, 6), Qt.vector3d(5.4, 3.1, 6)] }
            RoundedBoxMesh { size: Qt.vector3d(0.5, 0.5, 0.06); radius: 0.03; steps: 1; colour: "#F6D06F"
                copies: [Qt.vector3d(-5.4, 3.2, -5.96), Qt.vector3d(5.4, 3.2, -5.96), Qt.vector3d(-5.4, 3.2, 6.04), Qt.vector3d(5.4, 3.2, 6.04)] }
            // Round shields leaning on stands.
            ExtrusionMesh { outline: Terrain.circle(0.45, 12); height: 0.08; bevel: 0.03; sideColour: "#6B3A1A"; topColour: "#B7862C"
                eulerRotation.x: 75
                copies: [Qt.vector3d(-6.2, 0.45, -2), Qt.vector3d(-6.2, 0.45, 0), Qt.vector3d(-6.2, 0.45, 2), Qt.vector3d(6.2, 0.45, -2), Qt.vector3d(6.2, 0.45, 1)] }
            // Spear stacks.
            LatheMesh { profile: [Qt.vector2d(0.04, 0), Qt.vector2d(0.03, 2.2), Qt.vector2d(0.08, 2.25), Qt.vector2d(0, 2.6)]
                colours: ["#6B3A1A", "#9AA0AC", "#C8CCD8"]; segments: 5; eulerRotation.z: 12
                copies: [Qt.vector3d(-7, 0, 3.5), Qt.vector3d(-6.8, 0, 3.7), Qt.vector3d(7, 0, -3.5), Qt.vector3d(6.8, 0, -3.3)] }
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    // The camp's clutter: water pots, supply chests and spent fire pits, near the field and in front.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.clutter
            count: 46
            seed: 27
            area: Qt.rect(-11, -11, 22, 24)
            clearing: Qt.rect(-4.6, -4.6, 9.2, 9.2)
            ground: -0.02
            minScale: 0.7
            maxScale: 1.2
            tints: ["#FFFFFF", "#F0E0D0", "#E8E0F0"]
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    // The camp's siege engines just beyond the far side of the field, below the HUD's top row, each aimed out
    // to its own side so that the shot's flash and smoke and the stone's arc cross the open ground in view: a
    // cannon that fires now and then, and a catapult that hurls a stone.
    Cannon {
        tone: scenery.tone
        position: Qt.vector3d(-2.2, scenery.ground(-2.2, -4.9), -4.9)
        eulerRotation.y: 50
    }
    Catapult {
        tone: scenery.tone
        position: Qt.vector3d(2.3, scenery.ground(2.3, -5.0), -5.0)
        eulerRotation.y: -58
    }

    // The near side of the field, between it and the player: war drums, shields and chests along the edge.
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.clutter
            count: scenery.detailed ? 7 : 5
            seed: 41
            area: Qt.rect(-4.8, 3.9, 9.6, 0.8)
            clearing: Qt.rect(-1.2, 3.8, 2.4, 1)
            ground: -0.02
            minScale: 0.45
            maxScale: 0.65
            tints: ["#FFFFFF", "#F0E0D0", "#E8E0F0"]
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }
    Model {
        castsShadows: false
        receivesShadows: false
        geometry: MergedMesh {
            // Kettle drums: a copper bowl under a hide head, laced.
            LatheMesh { profile: [Qt.vector2d(0.03, 0), Qt.vector2d(0.2, 0.05), Qt.vector2d(0.27, 0.19), Qt.vector2d(0.28, 0.27), Qt.vector2d(0.3, 0.3), Qt.vector2d(0, 0.31)]
                colours: ["#6B2A10", "#B8582A", "#C86A34", "#F6D06F", "#F7EBCF"]; segments: 10
                copies: [Qt.vector3d(-3.2, 0, 4.1), Qt.vector3d(-2.7, 0, 4.3), Qt.vector3d(3.1, 0, 4.2)] }
            // Shields laid flat and a rack of spears on the ground.
            ExtrusionMesh { outline: Terrain.circle(0.24, 12); height: 0.05; bevel: 0.02; sideColour: "#6B3A1A"; topColour: "#B7862C"
                copies: [Qt.vector3d(-1.6, 0, 4.15), Qt.vector3d(1.6, 0, 4.1), Qt.vector3d(2.3, 0, 4.35)] }
            ExtrusionMesh { outline: Terrain.circle(0.09, 8); height: 0.06; bevel: 0.02; sideColour: "#6E1423"; topColour: "#F6D06F"
                copies: [Qt.vector3d(-1.6, 0.04, 4.15), Qt.vector3d(1.6, 0.04, 4.1), Qt.vector3d(2.3, 0.04, 4.35)] }
            LatheMesh { profile: [Qt.vector2d(0.025, 0), Qt.vector2d(0.02, 1.5), Qt.vector2d(0.05, 1.53), Qt.vector2d(0, 1.75)]
                colours: ["#6B3A1A", "#9AA0AC", "#C8CCD8"]; segments: 5; eulerRotation.z: 84
                copies: [Qt.vector3d(-0.4, 0.04, 4.05), Qt.vector3d(-0.4, 0.07, 4.15)] }
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    Torches {
        night: scenery.night
        points: [Qt.vector3d(-4.4, 0, -4.4), Qt.vector3d(4.4, 0, -4.4), Qt.vector3d(-4.4, 0, 4.4), Qt.vector3d(4.4, 0, 4.4)]
    }

    property MergedMesh clutter: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0.12, 0), Qt.vector2d(0.3, 0.2), Qt.vector2d(0.28, 0.42), Qt.vector2d(0.14, 0.55), Qt.vector2d(0.16, 0.62), Qt.vector2d(0, 0.6)]
            colours: ["#8A3A1A", "#B8582A", "#C86A34", "#F29E1F", "#6B2A10"]; segments: 9 }
        RoundedBoxMesh { size: Qt.vector3d(0.7, 0.45, 0.5); radius: 0.05; colour: "#6B3A1A"; offset: Qt.vector3d(0.75, 0.22, 0.1) }
        RoundedBoxMesh { size: Qt.vector3d(0.74, 0.08, 0.54); radius: 0.02; steps: 1; colour: "#B7862C"; offset: Qt.vector3d(0.75, 0.46, 0.1) }
        ExtrusionMesh { outline: Terrain.circle(0.35, 8); height: 0.12; bevel: 0.03; sideColour: "#5A5048"; topColour: "#2A1608"; offset: Qt.vector3d(-0.7, 0, 0.4) }
    }

    property MergedMesh tent: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(1.2, 0), Qt.vector2d(1.2, 0.45), Qt.vector2d(1.2, 0.5), Qt.vector2d(1.2, 0.95), Qt.vector2d(1.3, 1.0)]
            colours: ["#F7EBCF", "#C0262D", "#F7EBCF", "#C0262D"]; segments: 10 }
        LatheMesh { profile: [Qt.vector2d(1.35, 1.0), Qt.vector2d(0.7, 1.6), Qt.vector2d(0.1, 2.2), Qt.vector2d(0, 2.25)]
            colours: ["#6E1423", "#F29E1F", "#F6D06F"]; segments: 10 }
        LatheMesh { profile: [Qt.vector2d(0.03, 2.2), Qt.vector2d(0.03, 2.8), Qt.vector2d(0, 2.82)]; colours: ["#6B3A1A"]; segments: 4 }
        RoundedBoxMesh { size: Qt.vector3d(0.5, 0.25, 0.02); radius: 0.01; steps: 1; colour: "#F29E1F"; offset: Qt.vector3d(0.27, 2.65, 0) }
    }
}
