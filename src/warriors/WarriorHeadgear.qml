import QtQuick
import QtQuick3D
import Tolvane.Engine
import Tolvane

// The headgear of a warrior, by kind, sitting on the top of the head (y 0 here). Only the chosen kind is
// made: a warrior on the board holds one headgear, not fourteen hidden ones.
Node {
    id: gear
    property int kind: 0
    property color colour: "#F6D06F"
    property color hair: "#2A1608"
    property real fade: 1
    property color glow: "black"
    readonly property color gold: "#F6D06F"
    readonly property color deepGold: "#E0A82E"
    readonly property color ruby: "#C0262D"
    readonly property color steel: "#5A5F6E"
    readonly property color ink: "#2A1608"
    readonly property int shown: Math.max(0, Math.min(13, kind))

    Loader3D {
        sourceComponent: [gear0, gear1, gear2, gear3, gear4, gear5, gear6, gear7, gear8, gear9, gear10, gear11,
                          gear12, gear13][gear.shown]
    }

    // A horn curving out and up from one side.
    component Horn: LatheMesh {
        property real side: 1
        profile: [Qt.vector2d(0.018, 0), Qt.vector2d(0.014, 0.05), Qt.vector2d(0.008, 0.09), Qt.vector2d(0, 0.11)]
        colours: ["#F7EBCF"]
        segments: 6
        eulerRotation.z: -40 * side
        offset: Qt.vector3d(0.05 * side, -0.02, 0)
    }
    component Band: LatheMesh {
        property real top: 0.022
        profile: [Qt.vector2d(0.061, -0.03), Qt.vector2d(0.063, -0.03 + top), Qt.vector2d(0.05, -0.03 + top)]
        colours: ["#F6D06F", "#E0A82E"]
        segments: 12
    }

    // The kinds read the headgear's values from the file's scope, as the loader makes them in it.
    // qmllint disable unqualified
    Component { id: gear0; Model { materials: ToyMaterial { fade: gear.fade; emissionColor: gear.glow } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0, -0.03), Qt.vector2d(0.064, -0.03), Qt.vector2d(0.066, 0.0),
                              Qt.vector2d(0.05, 0.02), Qt.vector2d(0.03, 0.07), Qt.vector2d(0.015, 0.085),
                              Qt.vector2d(0.016, 0.095), Qt.vector2d(0, 0.105)]
                    colours: [gear.gold, gear.deepGold, gear.gold, gear.gold, gear.gold, gear.ruby, gear.ruby]; segments: 8 }
    } } }
    Component { id: gear1; Model { materials: ToyMaterial { fade: gear.fade; emissionColor: gear.glow } geometry: MergedMesh {
        Band {}
        ExtrusionMesh { outline: [Qt.vector2d(-0.012, 0), Qt.vector2d(0.012, 0), Qt.vector2d(0.022, 0.06),
                                  Qt.vector2d(0, 0.1), Qt.vector2d(-0.022, 0.06)]
                        height: 0.012; bevel: 0.004; sideColour: "#0E8C8C"; topColour: "#1E5AA8"
                        eulerRotation.x: 90; offset: Qt.vector3d(0, -0.01, 0.03) }
        RoundedBoxMesh { size: Qt.vector3d(0.02, 0.02, 0.014); radius: 0.006; steps: 1; colour: "#4C9A3F"
                         offset: Qt.vector3d(0, 0.045, 0.022) }
    } } }
    Component { id: gear2; Model { materials: ToyMaterial { fade: gear.fade; emissionColor: gear.glow } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0.064, -0.035), Qt.vector2d(0.062, 0.0), Qt.vector2d(0.04, 0.028),
                              Qt.vector2d(0, 0.035)]
                    colours: [gear.steel, "#6F7484", gear.steel]; segments: 10 }
        Horn { side: 1 }
        Horn { side: -1 }
    } } }
    Component { id: gear3; Model { materials: ToyMaterial { fade: gear.fade; emissionColor: gear.glow } geometry: MergedMesh {
        Band { top: 0.012 }
        RoundedBoxMesh { size: Qt.vector3d(0.016, 0.022, 0.01); radius: 0.005; steps: 1; colour: gear.ruby
                         offset: Qt.vector3d(0, -0.012, -0.06) }
        LatheMesh { profile: [Qt.vector2d(0, -0.025), Qt.vector2d(0.035, -0.01), Qt.vector2d(0.034, 0.02),
                              Qt.vector2d(0, 0.035)]
                    colours: [gear.hair]; segments: 8; offset: Qt.vector3d(0, 0.0, 0.045) }
    } } }
    Component { id: gear4; Model { materials: ToyMaterial { fade: gear.fade; emissionColor: gear.glow } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0.062, -0.035), Qt.vector2d(0.075, -0.01), Qt.vector2d(0.072, 0.02),
                              Qt.vector2d(0.05, 0.04), Qt.vector2d(0, 0.045)]
                    colours: [gear.colour, Qt.lighter(gear.colour, 1.2), gear.colour, Qt.darker(gear.colour, 1.1)]
                    segments: 10; bevel: 0.004 }
        RoundedBoxMesh { size: Qt.vector3d(0.022, 0.022, 0.012); radius: 0.007; steps: 1; colour: gear.gold
                         offset: Qt.vector3d(0, 0.0, -0.07) }
        RoundedBoxMesh { size: Qt.vector3d(0.008, 0.04, 0.008); radius: 0.003; steps: 1; colour: "#F7EBCF"
                         offset: Qt.vector3d(0, 0.03, -0.066) }
    } } }
    Component { id: gear5; Model { materials: ToyMaterial { fade: gear.fade; emissionColor: gear.glow } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0.075, -0.1), Qt.vector2d(0.07, -0.05), Qt.vector2d(0.068, 0.0),
                              Qt.vector2d(0.045, 0.025), Qt.vector2d(0, 0.03)]
                    colours: [gear.colour, Qt.lighter(gear.colour, 1.15), gear.colour, gear.colour]; segments: 12 }
        Band { top: 0.01 }
    } } }
    Component { id: gear6; Model { materials: ToyMaterial { fade: gear.fade; emissionColor: gear.glow } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0.065, -0.035), Qt.vector2d(0.063, 0.0), Qt.vector2d(0.04, 0.03),
                              Qt.vector2d(0.008, 0.045), Qt.vector2d(0.004, 0.09), Qt.vector2d(0, 0.095)]
                    colours: ["#3A3340", "#4A4252", "#3A3340", gear.ruby, gear.ruby]; segments: 8 }
        LatheMesh { profile: [Qt.vector2d(0.01, 0), Qt.vector2d(0, 0.04)]; colours: ["#C9C2B0"]; segments: 5
                    eulerRotation.z: -60; offset: Qt.vector3d(0.05, 0.0, 0) }
        LatheMesh { profile: [Qt.vector2d(0.01, 0), Qt.vector2d(0, 0.04)]; colours: ["#C9C2B0"]; segments: 5
                    eulerRotation.z: 60; offset: Qt.vector3d(-0.05, 0.0, 0) }
    } } }
    Component { id: gear7; Model { materials: ToyMaterial { fade: gear.fade; emissionColor: gear.glow } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0.058, -0.03), Qt.vector2d(0.05, 0.0), Qt.vector2d(0.02, 0.02),
                              Qt.vector2d(0.032, 0.04), Qt.vector2d(0.03, 0.07), Qt.vector2d(0, 0.08)]
                    colours: [gear.hair, gear.hair, gear.colour, gear.hair, gear.hair]; segments: 10 }
        RoundedBoxMesh { size: Qt.vector3d(0.024, 0.09, 0.014); radius: 0.006; steps: 1; colour: gear.hair
                         offset: Qt.vector3d(0, -0.09, 0.06) }
    } } }
    Component { id: gear8; Model { materials: ToyMaterial { fade: gear.fade; emissionColor: gear.glow } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0.066, -0.035), Qt.vector2d(0.064, 0.0), Qt.vector2d(0.045, 0.03),
                              Qt.vector2d(0, 0.04)]
                    colours: ["#8A8F9E", "#A9AEBB", "#8A8F9E"]; segments: 10 }
        RoundedBoxMesh { size: Qt.vector3d(0.014, 0.04, 0.12); radius: 0.006; steps: 1; colour: gear.ruby
                         offset: Qt.vector3d(0, 0.05, 0.01) }
    } } }
    Component { id: gear9; Model { materials: ToyMaterial { fade: gear.fade; emissionColor: gear.glow } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0.066, -0.03), Qt.vector2d(0.068, -0.005), Qt.vector2d(0.05, 0.012),
                              Qt.vector2d(0, 0.015)]
                    colours: [gear.colour, Qt.lighter(gear.colour, 1.2), gear.colour]; segments: 10 }
        ExtrusionMesh { outline: [Qt.vector2d(-0.008, 0), Qt.vector2d(0.008, 0), Qt.vector2d(0.02, 0.08),
                                  Qt.vector2d(0.004, 0.12), Qt.vector2d(-0.01, 0.07)]
                        height: 0.01; bevel: 0.003; sideColour: "#F7EBCF"; topColour: "#F6D06F"
                        eulerRotation.x: 90; eulerRotation.z: -20; offset: Qt.vector3d(0.035, 0.0, 0.01) }
    } } }
    Component { id: gear10; Model { materials: ToyMaterial { fade: gear.fade; emissionColor: gear.glow } geometry: MergedMesh {
        Band { top: 0.014 }
        LatheMesh { profile: [Qt.vector2d(0, 0), Qt.vector2d(0.035, 0), Qt.vector2d(0.03, 0.01), Qt.vector2d(0, 0.012)]
                    colours: ["#F29E1F", gear.gold, gear.gold]; segments: 12
                    eulerRotation.x: -90; offset: Qt.vector3d(0, 0.02, -0.055) }
    } } }
    Component { id: gear11; Model { materials: ToyMaterial { fade: gear.fade; emissionColor: gear.glow } geometry: MergedMesh {
        Band { top: 0.016 }
        RoundedBoxMesh { size: Qt.vector3d(0.024, 0.03, 0.016); radius: 0.008; steps: 1; colour: "#4C9A3F"
                         offset: Qt.vector3d(0, -0.01, -0.062) }
        LatheMesh { profile: [Qt.vector2d(0.045, -0.012), Qt.vector2d(0.03, 0.02), Qt.vector2d(0, 0.028)]
                    colours: [gear.hair, gear.hair]; segments: 10 }
    } } }
    Component { id: gear12; Model { materials: ToyMaterial { fade: gear.fade; emissionColor: gear.glow } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0, -0.03), Qt.vector2d(0.066, -0.03), Qt.vector2d(0.068, 0.005),
                              Qt.vector2d(0.04, 0.05), Qt.vector2d(0.02, 0.1), Qt.vector2d(0, 0.12)]
                    colours: [gear.gold, gear.deepGold, gear.gold, gear.gold, gear.ruby]; segments: 8 }
        LatheMesh { profile: [Qt.vector2d(0, 0), Qt.vector2d(0.12, 0), Qt.vector2d(0.11, 0.01), Qt.vector2d(0, 0.012)]
                    colours: ["#F29E1F", gear.gold, gear.gold]; segments: 16
                    eulerRotation.x: 90; offset: Qt.vector3d(0, 0.03, 0.05) }
    } } }
    Component { id: gear13; Model { materials: ToyMaterial { fade: gear.fade; emissionColor: gear.glow } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0, -0.03), Qt.vector2d(0.066, -0.03), Qt.vector2d(0.064, 0.01),
                              Qt.vector2d(0.03, 0.04), Qt.vector2d(0, 0.05)]
                    colours: [gear.gold, gear.deepGold, gear.gold, gear.ruby]; segments: 10 }
        Horn { side: 1; colours: [gear.gold] }
        Horn { side: -1; colours: [gear.gold] }
    } } }
    // qmllint enable unqualified
}
