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
    readonly property var colours: night ? nightColours : dayColours

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: sky.colours[0] }
            GradientStop { position: 0.16; color: sky.colours[1] }
            GradientStop { position: 0.34; color: sky.colours[2] }
        }
    }

    // The sun's beam: soft rings of light, upper left.
    Repeater {
        model: sky.sunBeamShown && sky.sunBeam ? 3 : 0
        Rectangle {
            required property int index
            readonly property real size: sky.width * (0.22 + index * 0.16)
            x: sky.width * 0.2 - size / 2
            y: sky.height * 0.02 - size / 2
            width: size
            height: size
            radius: size / 2
            color: "#FFF4C8"
            opacity: 0.5 - index * 0.14
        }
    }

    Repeater {
        model: sky.starsShown ? 70 : 0
        Rectangle {
            required property int index
            readonly property real seed: Math.abs(Math.sin(index * 12.9898) * 43758.5453)
            x: (seed - Math.floor(seed)) * sky.width
            y: ((seed * 7.13) - Math.floor(seed * 7.13)) * sky.height * 0.2
            width: 2 + (index % 3) * 1.5
            height: width
            radius: width / 2
            color: index % 5 ? "#F7EBCF" : "#F6D06F"
            opacity: 0.45 + (index % 4) * 0.15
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
    Repeater {
        model: sky.clouds && sky.cloudsShown ? 4 : 0
        Item {
            required property int index
            x: sky.width * [0.05, 0.52, 0.3, 0.78][index]
            y: sky.height * [0.06, 0.1, 0.16, 0.19][index]
            width: sky.width * [0.3, 0.26, 0.22, 0.2][index]
            height: width * 0.28
            opacity: sky.night ? 0.35 : 0.85
            Repeater {
                model: 4
                Rectangle {
                    required property int index
                    x: parent.width * [0, 0.22, 0.48, 0.7][index]
                    y: parent.height * [0.4, 0.05, 0.2, 0.45][index]
                    width: parent.width * [0.36, 0.4, 0.36, 0.3][index]
                    height: parent.height * [0.6, 0.95, 0.8, 0.55][index]
                    radius: height / 2
                    color: sky.night ? "#5A4E8A" : "#FFF8E6"
                }
            }
        }
    }
}
