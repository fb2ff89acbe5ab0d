import QtQuick
import QtQuick3D
import Tolvane.Engine
import Tolvane

// The weapon a warrior holds upright in its right hand (the hand is at y 0 here), by kind. The two golden
// rivals carry theirs in gold. Only the chosen kind is made.
Node {
    id: weapon
    property int kind: 0
    property bool golden: false
    property real fade: 1
    property real dissolve: 0  // 1 burnt away, for a weapon that materialises
    readonly property color wood: golden ? "#E0A82E" : "#6B3A1A"
    readonly property color metal: golden ? "#F6D06F" : "#B9BCC6"
    readonly property color gold: "#F6D06F"
    readonly property color ruby: "#C0262D"
    readonly property int shown: Math.max(0, Math.min(11, kind))

    Loader3D {
        sourceComponent: [weapon0, weapon1, weapon2, weapon3, weapon4, weapon5, weapon6, weapon7, weapon8, weapon9,
                          weapon10, weapon11][weapon.shown]
    }

    // The kinds read the weapon's values from the file's scope, as the loader makes them in it. A blade's
    // outline lies in the x-z plane and is turned up (-90 about x) so that it rises from the guard.
    // qmllint disable unqualified
    Component { id: weapon0; Model { materials: ToyMaterial { fade: weapon.fade; dissolve: weapon.dissolve } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0, -0.1), Qt.vector2d(0.01, -0.1), Qt.vector2d(0.009, 0.16),
                              Qt.vector2d(0.035, 0.18), Qt.vector2d(0.048, 0.215), Qt.vector2d(0.035, 0.25),
                              Qt.vector2d(0.012, 0.265), Qt.vector2d(0, 0.28)]
                    colours: [weapon.wood, weapon.wood, weapon.gold, "#E0A82E", weapon.gold, "#E0A82E", weapon.gold]
                    segments: 8 }
    } } }
    Component { id: weapon1; Model { materials: ToyMaterial { fade: weapon.fade; dissolve: weapon.dissolve } geometry: MergedMesh {
        ExtrusionMesh { outline: [Qt.vector2d(-0.005, -0.16), Qt.vector2d(0.02, -0.12), Qt.vector2d(0.038, 0.0),
                                  Qt.vector2d(0.02, 0.12), Qt.vector2d(-0.005, 0.16), Qt.vector2d(0.004, 0.12),
                                  Qt.vector2d(0.022, 0.0), Qt.vector2d(0.004, -0.12)]
                        height: 0.014; bevel: 0.004; sideColour: weapon.wood; topColour: weapon.gold
                        eulerRotation.x: 90; offset: Qt.vector3d(0, 0.06, 0) }
        RoundedBoxMesh { size: Qt.vector3d(0.003, 0.31, 0.003); radius: 0.001; steps: 1; colour: "#F7EBCF"
                         offset: Qt.vector3d(-0.004, 0.06, 0) }
    } } }
    Component { id: weapon2; Model { materials: ToyMaterial { fade: weapon.fade; dissolve: weapon.dissolve } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0, -0.1), Qt.vector2d(0.008, -0.1), Qt.vector2d(0.008, 0.2),
                              Qt.vector2d(0, 0.2)]
                    colours: [weapon.wood]; segments: 6 }
        RoundedBoxMesh { size: Qt.vector3d(0.08, 0.012, 0.012); radius: 0.004; steps: 1; colour: weapon.metal
                         offset: Qt.vector3d(0, 0.2, 0) }
        LatheMesh { profile: [Qt.vector2d(0.008, 0), Qt.vector2d(0.006, 0.05), Qt.vector2d(0, 0.075)]
                    colours: [weapon.metal]; segments: 5; offset: Qt.vector3d(0, 0.2, 0)
                    copies: [Qt.vector3d(-0.035, 0, 0), Qt.vector3d(0, 0.015, 0), Qt.vector3d(0.035, 0, 0)] }
    } } }
    Component { id: weapon3; Model { materials: ToyMaterial { fade: weapon.fade; dissolve: weapon.dissolve } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0, -0.08), Qt.vector2d(0.006, -0.08), Qt.vector2d(0.006, 0.12),
                              Qt.vector2d(0, 0.12)]
                    colours: [weapon.gold]; segments: 6 }
        LatheMesh { profile: [Qt.vector2d(0.03, -0.006), Qt.vector2d(0.07, -0.006), Qt.vector2d(0.075, 0.0),
                              Qt.vector2d(0.07, 0.006), Qt.vector2d(0.03, 0.006), Qt.vector2d(0.03, -0.006)]
                    colours: [weapon.gold, "#F29E1F", weapon.gold, "#E0A82E", weapon.gold]; segments: 16
                    eulerRotation.x: 90; offset: Qt.vector3d(0, 0.19, 0) }
    } } }
    Component { id: weapon4; Model { materials: ToyMaterial { fade: weapon.fade; dissolve: weapon.dissolve } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0, -0.1), Qt.vector2d(0.014, -0.1), Qt.vector2d(0.022, 0.05),
                              Qt.vector2d(0.045, 0.2), Qt.vector2d(0.04, 0.25), Qt.vector2d(0, 0.26)]
                    colours: [weapon.wood, Qt.lighter(weapon.wood, 1.2), weapon.wood, "#F29E1F", "#F29E1F"]
                    segments: 8; bevel: 0.004 }
        RoundedBoxMesh { size: Qt.vector3d(0.1, 0.012, 0.012); radius: 0.005; steps: 1; colour: weapon.gold
                         offset: Qt.vector3d(0, 0.16, 0) }
    } } }
    Component { id: weapon5; Model { materials: ToyMaterial { fade: weapon.fade; dissolve: weapon.dissolve } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0, -0.1), Qt.vector2d(0.008, -0.1), Qt.vector2d(0.007, 0.22), Qt.vector2d(0, 0.22)]
                    colours: ["#4C9A3F"]; segments: 6 }
        LatheMesh { profile: [Qt.vector2d(0, 0.21), Qt.vector2d(0.03, 0.225), Qt.vector2d(0.045, 0.26),
                              Qt.vector2d(0.02, 0.27), Qt.vector2d(0.012, 0.3), Qt.vector2d(0, 0.305)]
                    colours: ["#F4A6B8", "#F7C6D0", "#F4A6B8", "#F6D06F", "#F6D06F"]; segments: 8 }
    } } }
    Component { id: weapon6; Model { materials: ToyMaterial { fade: weapon.fade; dissolve: weapon.dissolve } geometry: MergedMesh {
        ExtrusionMesh { outline: [Qt.vector2d(-0.008, 0.0), Qt.vector2d(0.01, 0.0), Qt.vector2d(0.03, 0.12),
                                  Qt.vector2d(0.05, 0.22), Qt.vector2d(0.02, 0.17), Qt.vector2d(-0.004, 0.1)]
                        height: 0.01; bevel: 0.003; sideColour: "#8A8F9E"; topColour: weapon.metal
                        eulerRotation.x: -90; offset: Qt.vector3d(0, 0.02, 0) }
        RoundedBoxMesh { size: Qt.vector3d(0.06, 0.012, 0.016); radius: 0.005; steps: 1; colour: weapon.ruby
                         offset: Qt.vector3d(0, 0.015, 0) }
        LatheMesh { profile: [Qt.vector2d(0, -0.07), Qt.vector2d(0.009, -0.07), Qt.vector2d(0.008, 0.01), Qt.vector2d(0, 0.01)]
                    colours: ["#2A1608"]; segments: 6 }
    } } }
    Component { id: weapon7; Model { materials: ToyMaterial { fade: weapon.fade; dissolve: weapon.dissolve } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0, -0.1), Qt.vector2d(0.009, -0.1), Qt.vector2d(0.008, 0.32),
                              Qt.vector2d(0.018, 0.33), Qt.vector2d(0, 0.35)]
                    colours: [weapon.wood, weapon.wood, weapon.gold, weapon.gold]; segments: 6 }
        RoundedBoxMesh { size: Qt.vector3d(0.02, 0.02, 0.02); radius: 0.007; steps: 1; colour: "#0E8C8C"
                         offset: Qt.vector3d(0, 0.3, 0) }
    } } }
    Component { id: weapon8; Model { materials: ToyMaterial { fade: weapon.fade; dissolve: weapon.dissolve } geometry: MergedMesh {
        ExtrusionMesh { outline: [Qt.vector2d(-0.016, 0.0), Qt.vector2d(0.016, 0.0), Qt.vector2d(0.016, 0.2),
                                  Qt.vector2d(0, 0.235), Qt.vector2d(-0.016, 0.2)]
                        height: 0.008; bevel: 0.003; sideColour: "#8A8F9E"; topColour: weapon.metal
                        eulerRotation.x: -90; offset: Qt.vector3d(0, 0.02, 0) }
        RoundedBoxMesh { size: Qt.vector3d(0.07, 0.012, 0.018); radius: 0.005; steps: 1; colour: weapon.gold
                         offset: Qt.vector3d(0, 0.015, 0) }
        LatheMesh { profile: [Qt.vector2d(0, -0.06), Qt.vector2d(0.009, -0.06), Qt.vector2d(0.008, 0.01), Qt.vector2d(0, 0.01)]
                    colours: ["#6E1423"]; segments: 6 }
    } } }
    Component { id: weapon9; Model { materials: ToyMaterial { fade: weapon.fade; dissolve: weapon.dissolve } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0, -0.1), Qt.vector2d(0.009, -0.1), Qt.vector2d(0.008, 0.24), Qt.vector2d(0, 0.24)]
                    colours: [weapon.wood]; segments: 6 }
        RoundedBoxMesh { size: Qt.vector3d(0.06, 0.08, 0.014); radius: 0.006; steps: 1; colour: "#8A8F9E"
                         offset: Qt.vector3d(0.034, 0.2, 0) }
        RoundedBoxMesh { size: Qt.vector3d(0.014, 0.11, 0.016); radius: 0.005; steps: 1; colour: weapon.metal
                         offset: Qt.vector3d(0.066, 0.2, 0) }
    } } }
    Component { id: weapon10; Model { materials: ToyMaterial { fade: weapon.fade; dissolve: weapon.dissolve } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0, -0.1), Qt.vector2d(0.008, -0.1), Qt.vector2d(0.007, 0.3),
                              Qt.vector2d(0.022, 0.31), Qt.vector2d(0.014, 0.36), Qt.vector2d(0, 0.4)]
                    colours: [weapon.wood, weapon.wood, weapon.metal, weapon.metal, weapon.metal]; segments: 6 }
        RoundedBoxMesh { size: Qt.vector3d(0.03, 0.03, 0.006); radius: 0.004; steps: 1; colour: "#F29E1F"
                         offset: Qt.vector3d(0.018, 0.27, 0) }
    } } }
    Component { id: weapon11; Model { materials: ToyMaterial { fade: weapon.fade; dissolve: weapon.dissolve } geometry: MergedMesh {
        LatheMesh { profile: [Qt.vector2d(0, -0.04), Qt.vector2d(0.01, -0.04), Qt.vector2d(0.009, 0.14),
                              Qt.vector2d(0.03, 0.15), Qt.vector2d(0.035, 0.18), Qt.vector2d(0.02, 0.205),
                              Qt.vector2d(0.006, 0.215), Qt.vector2d(0, 0.23)]
                    colours: [weapon.gold, weapon.gold, "#E0A82E", "#4C9A3F", "#4C9A3F", weapon.gold, weapon.gold]
                    segments: 10 }
    } } }
    // qmllint enable unqualified
}
