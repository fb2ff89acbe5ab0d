pragma ComponentBehavior: Bound

import QtQuick

// The sky behind an arena, painted like a theatre backcloth: a three-tone gradient by day or night, a
// warm sun glow or a moon with its halo, stars at night and a few flat clouds in both.
Item {
    id: sky
    property bool night: false
    property var dayColours: ["#7EC0C0", "#CFE3CF", "#F7EBCF"]
    property var nightColours: ["#0E0A26", "#1B1440", "#3A2466"]
    property bool sunBeam: true       // the arena has the sun's glow
    property bool clouds: true        // the arena has clouds
    // What shows now; the sky manager sets these for the light setting.
    property bool sunBeamShown: !night
    property bool moonShown: night
    property bool starsShown: night
    property bool cloudsShown: true
    // "_Rotation": how far, in degrees, the backcloth has turned; a whole turn carries the stars and the
    // clouds once across the frame, and they come round again from the other side.
    property real rotation: 0
    readonly property real turned: (rotation / 360 - Math.floor(rotation / 360)) * width
    readonly property var colours: night ? nightColours : dayColours
    // A place across the frame moved on by the turn, wrapping round with room for something `size` wide.
    function carried(x, size) {
        const span = width + size
        const moved = x + turned + size
        return moved - Math.floor(moved / span) * span - size
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: sky.colours[0] }
            GradientStop { position: 0.16; color: sky.colours[1] }
            GradientStop { position: 0.34; color: sky.colours[2] }
        }
    }

    // The sun's beam: soft rings of light, upper left. Delegates read their entry by index. The
    // repeaters count their entries, so that a change of size moves the delegates instead of making new ones
    // (a scene torn down would otherwise leave new ones behind, owned by no scene).
    readonly property var sunRings: {
        const out = []
        for (let i = 0; i < 3; ++i)
            out.push({ size: width * (0.22 + i * 0.16), cx: width * 0.2, cy: height * 0.02, opacity: 0.5 - i * 0.14 })
        return out
    }
    Repeater {
        model: sky.sunBeamShown && sky.sunBeam ? sky.sunRings.length : 0
        Rectangle {
            required property int index
            readonly property var modelData: sky.sunRings[index]
            x: modelData.cx - modelData.size / 2
            y: modelData.cy - modelData.size / 2
            width: modelData.size
            height: modelData.size
            radius: modelData.size / 2
            color: "#FFF4C8"
            opacity: modelData.opacity
        }
    }

    readonly property var stars: {
        const out = []
        for (let i = 0; i < 70; ++i) {
            const seed = Math.abs(Math.sin(i * 12.9898) * 43758.5453)
            out.push({ x: (seed - Math.floor(seed)) * width, y: (seed * 7.13 - Math.floor(seed * 7.13)) * height * 0.2,
                       size: 2 + (i % 3) * 1.5, gold: i % 5 === 0, opacity: 0.45 + (i % 4) * 0.15 })
        }
        return out
    }
    Repeater {
        model: sky.starsShown ? sky.stars.length : 0
        Rectangle {
            required property int index
            readonly property var modelData: sky.stars[index]
            x: sky.carried(modelData.x, modelData.size)
            y: modelData.y
            width: modelData.size
            height: modelData.size
            radius: modelData.size / 2
            color: modelData.gold ? "#F6D06F" : "#F7EBCF"
            opacity: modelData.opacity
        }
    }

    // The moon: a halo, the disc and a few darker seas.
    Item {
        objectName: "moon"
        visible: sky.moonShown
        x: sky.width * 0.72
        y: sky.height * 0.025
        width: sky.width * 0.12
        height: width
        Rectangle { anchors.centerIn: parent; width: parent.width * 2.2; height: width; radius: width / 2; color: "#F6D06F"; opacity: 0.12 }
        Rectangle { anchors.centerIn: parent; width: parent.width * 1.5; height: width; radius: width / 2; color: "#F7EBCF"; opacity: 0.18 }
        Rectangle { anchors.fill: parent; radius: width / 2; color: "#F7EBCF"; border.color: "#F6D06F"; border.width: 2 }
        Rectangle { x: parent.width * 0.22; y: parent.height * 0.3; width: parent.width * 0.22; height: width; radius: width / 2; color: "#E6D6B0" }
        Rectangle { x: parent.width * 0.55; y: parent.height * 0.55; width: parent.width * 0.16; height: width; radius: width / 2; color: "#E6D6B0" }
    }

    // Flat clouds, lit gold by day and moon-grey by night.
    readonly property var cloudBanks: {
        const xs = [0.05, 0.52, 0.3, 0.78], ys = [0.06, 0.1, 0.16, 0.19], ws = [0.3, 0.26, 0.22, 0.2], out = []
        for (let i = 0; i < 4; ++i)
            out.push({ x: width * xs[i], y: height * ys[i], width: width * ws[i], opacity: night ? 0.35 : 0.85,
                       color: night ? "#5A4E8A" : "#FFF8E6" })
        return out
    }
    Repeater {
        model: sky.clouds && sky.cloudsShown ? sky.cloudBanks.length : 0
        Item {
            id: bank
            required property int index
            readonly property var modelData: sky.cloudBanks[index]
            x: sky.carried(modelData.x, modelData.width)
            y: modelData.y
            width: modelData.width
            height: width * 0.28
            opacity: modelData.opacity
            Rectangle { x: 0; y: bank.height * 0.4; width: bank.width * 0.36; height: bank.height * 0.6; radius: height / 2; color: bank.modelData.color }
            Rectangle { x: bank.width * 0.22; y: bank.height * 0.05; width: bank.width * 0.4; height: bank.height * 0.95; radius: height / 2; color: bank.modelData.color }
            Rectangle { x: bank.width * 0.48; y: bank.height * 0.2; width: bank.width * 0.36; height: bank.height * 0.8; radius: height / 2; color: bank.modelData.color }
            Rectangle { x: bank.width * 0.7; y: bank.height * 0.45; width: bank.width * 0.3; height: bank.height * 0.55; radius: height / 2; color: bank.modelData.color }
        }
    }
}
