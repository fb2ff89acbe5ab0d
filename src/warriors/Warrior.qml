import QtQuick
import QtQuick3D
import Tolvane.Engine
import Tolvane

// The warrior piece on the board: the warrior behaviour, the model that turns, somersaults and squashes,
// its anchors for texts and arrows, and the effects its cues switch on and off. Sizes are in board units:
// a cell is about 0.46 across.
Node {
    id: piece
    property int warriorType: 0  // WarriorType
    property color seatColour: "#F29E1F"

    Behaviour {
        kind: "WarriorController"
        property real endScaleVal: 1.0
        property real scaleAnimDur: 0.09
        property real jumpForce: 0.35
        property real jumpDuration: 0.4
        property real shieldRotationDuration: 2.4
        property real shieldDisableDuration: 0.35
    }

    // The ring under a warrior that may move, with its spinning marks.
    Node {
        id: activeWarriorMark
        visible: false
        y: 0.01
        Model {
            geometry: LatheMesh {
                profile: [Qt.vector2d(0.17, 0), Qt.vector2d(0.21, 0), Qt.vector2d(0.21, 0.012), Qt.vector2d(0.17, 0.012)]
                colours: [piece.seatColour]
                segments: 20
            }
            materials: ToyMaterial { emissionColor: Qt.darker(piece.seatColour, 2.5) }
        }
        Node {
            id: markSpinner
            NumberAnimation on eulerRotation.y { from: 0; to: 360; duration: 2400; loops: Animation.Infinite }
            Model {
                geometry: RoundedBoxMesh { size: Qt.vector3d(0.05, 0.014, 0.025); radius: 0.006; steps: 1; colour: "#F6D06F"
                                           offset: Qt.vector3d(0.23, 0.006, 0)
                                           copies: [Qt.vector3d(0, 0, 0), Qt.vector3d(-0.46, 0, 0)] }
                materials: ToyMaterial {}
            }
        }
    }

    // The figure's shared material values: a hit flashes its "_EmissionColor" and back.
    QtObject {
        id: warriorMesh
        property color emissionColor: "black"
    }

    Node {
        id: warriorTransform
        Node {
            id: warriorModel
            y: 0
            Node {
                id: body
                scale: Qt.vector3d(1.3, 1.3, 1.3)  // the rest scale that every squash returns to
                WarriorFigure {
                    warriorType: piece.warriorType
                    glow: warriorMesh.emissionColor
                    scale: Qt.vector3d(0.8, 0.8, 0.8)
                    Behaviour {
                        kind: "WarriorAnimation"
                    }
                }
            }
            // The capture effects ride with the model as it is kicked into the air.
            CaptureEffect { weapon: 0 }
            CaptureEffect { weapon: 1 }
            CaptureEffect { weapon: 2 }
            CaptureEffect { weapon: 3 }
            CaptureEffect { weapon: 4 }
            CaptureEffect { weapon: 5 }
        }
    }

    // The Arrows card's volley, which lands on the warrior where it stands.
    ArrowVolley {}

    Node { id: infoPosition; y: 0.62 }
    Node { id: stepPosition; y: 0.7 }
    Node { id: selectionIndicatorParent; y: 0.75 }

    // Asleep: three Z's drifting up beside the head.
    Node {
        id: restrictedVfx
        property real duration: 2
        property real speed: 1
        visible: false
        x: -1.2 * 0.2
        y: 0.5
        MadeWhenShown {
            Repeater3D {
                model: 3
                Model {
                    required property int index
                    y: index * 0.09
                    x: -index * 0.04
                    scale: Qt.vector3d(0.7 + index * 0.25, 0.7 + index * 0.25, 1)
                    geometry: ExtrusionMesh {
                        outline: [Qt.vector2d(-0.04, 0.04), Qt.vector2d(0.04, 0.04), Qt.vector2d(0.04, 0.025),
                                  Qt.vector2d(-0.015, -0.025), Qt.vector2d(0.04, -0.025), Qt.vector2d(0.04, -0.04),
                                  Qt.vector2d(-0.04, -0.04), Qt.vector2d(-0.04, -0.025), Qt.vector2d(0.015, 0.025),
                                  Qt.vector2d(-0.04, 0.025)]
                        height: 0.015; bevel: 0.004; sideColour: "#1B1440"; topColour: "#F7EBCF"
                        eulerRotation.x: 90
                    }
                    materials: ToyMaterial {}
                }
            }
        }
    }
    // Overshoot: a red exclamation mark.
    Node {
        id: exclamVfx
        visible: false
        y: 0.7
        MadeWhenShown {
            Model {
                geometry: MergedMesh {
                    RoundedBoxMesh { size: Qt.vector3d(0.05, 0.14, 0.03); radius: 0.015; steps: 1; colour: "#C0262D"
                                     offset: Qt.vector3d(0, 0.09, 0) }
                    RoundedBoxMesh { size: Qt.vector3d(0.05, 0.05, 0.03); radius: 0.02; steps: 1; colour: "#C0262D" }
                }
                materials: ToyMaterial { emissionColor: "#400808" }
            }
        }
    }
    // At a fork: a gold question mark.
    Node {
        id: questionVfx
        visible: false
        y: 0.72
        MadeWhenShown {
            Model {
                geometry: MergedMesh {
                    ExtrusionMesh { outline: [Qt.vector2d(-0.06, 0.08), Qt.vector2d(-0.03, 0.13), Qt.vector2d(0.03, 0.13),
                                              Qt.vector2d(0.06, 0.08), Qt.vector2d(0.06, 0.04), Qt.vector2d(0.015, 0.0),
                                              Qt.vector2d(0.015, -0.03), Qt.vector2d(-0.015, -0.03), Qt.vector2d(-0.015, 0.015),
                                              Qt.vector2d(0.03, 0.055), Qt.vector2d(0.03, 0.08), Qt.vector2d(0.0, 0.1),
                                              Qt.vector2d(-0.03, 0.08)]
                                    height: 0.03; bevel: 0.008; sideColour: "#6E1423"; topColour: "#F6D06F"; eulerRotation.x: 90 }
                    RoundedBoxMesh { size: Qt.vector3d(0.035, 0.035, 0.03); radius: 0.012; steps: 1; colour: "#F6D06F"
                                     offset: Qt.vector3d(0, -0.07, 0) }
                }
                materials: ToyMaterial {}
            }
        }
    }
    // Dizzy: gold stars circling the head.
    Node {
        id: starsOnHeadVfx
        visible: false
        y: 0.6
        NumberAnimation on eulerRotation.y { from: 0; to: 360; duration: 1200; loops: Animation.Infinite }
        MadeWhenShown {
            // Five stars big enough to read at arm's length, standing up round the head as they circle.
            Model {
                geometry: ExtrusionMesh {
                    outline: [Qt.vector2d(0, 0.09), Qt.vector2d(0.022, 0.027), Qt.vector2d(0.086, 0.027), Qt.vector2d(0.034, -0.013),
                              Qt.vector2d(0.054, -0.076), Qt.vector2d(0, -0.036), Qt.vector2d(-0.054, -0.076),
                              Qt.vector2d(-0.034, -0.013), Qt.vector2d(-0.086, 0.027), Qt.vector2d(-0.022, 0.027)]
                    height: 0.025; bevel: 0.008; sideColour: "#E0A82E"; topColour: "#F6D06F"
                    eulerRotation.x: 90
                    copies: [Qt.vector3d(0.22, 0, 0), Qt.vector3d(0.068, 0.03, 0.209), Qt.vector3d(-0.178, 0, 0.129),
                             Qt.vector3d(-0.178, 0.03, -0.129), Qt.vector3d(0.068, 0, -0.209)]
                }
                materials: ToyMaterial { emissionColor: "#503A08" }
            }
        }
    }
    // Gold sparkles trailing a warrior that is pushed back.
    Node {
        id: sparkleTrail
        y: 0.05
        Model {
            geometry: RoundedBoxMesh { size: Qt.vector3d(0.025, 0.025, 0.025); radius: 0.01; steps: 1; colour: "#F6D06F"
                                       copies: [Qt.vector3d(0.12, 0.05, 0.1), Qt.vector3d(-0.13, 0.1, 0.08)] }
            materials: ToyMaterial { emissionColor: "#5A4010"; alpha: 0.8 }
        }
    }
    Node { id: sparkleTrail2; y: 0.15 }
    // Raid: coins spilling over the head, tumbling as they fall.
    Node {
        id: coinShowerVfx
        visible: false
        y: warriorModel.y
        Node {
            NumberAnimation on y { from: 1.05; to: 0.45; duration: 700; loops: Animation.Infinite }
            NumberAnimation on eulerRotation.y { from: 0; to: 360; duration: 1400; loops: Animation.Infinite }
            MadeWhenShown {
                Model {
                    eulerRotation.x: 25
                    geometry: LatheMesh {
                        profile: [Qt.vector2d(0, 0), Qt.vector2d(0.065, 0), Qt.vector2d(0.068, 0.018), Qt.vector2d(0, 0.02)]
                        colours: ["#E0A82E", "#F6D06F", "#F6D06F"]; segments: 12
                        copies: [Qt.vector3d(0.16, 0, 0), Qt.vector3d(-0.15, 0.1, 0.06), Qt.vector3d(0, 0.2, -0.15),
                                 Qt.vector3d(0.08, 0.3, 0.14), Qt.vector3d(-0.17, 0.4, -0.05), Qt.vector3d(0.14, 0.45, -0.1),
                                 Qt.vector3d(-0.05, 0.55, 0.16)]
                    }
                    materials: ToyMaterial { emissionColor: "#6A4A10" }
                }
            }
        }
    }
    // Healing and safe ground: a leaf-green ring.
    Node {
        id: healVfx
        visible: false
        MadeWhenShown {
            Model {
                geometry: LatheMesh {
                    profile: [Qt.vector2d(0.2, 0), Qt.vector2d(0.24, 0.0), Qt.vector2d(0.22, 0.12), Qt.vector2d(0.2, 0.12)]
                    colours: ["#4C9A3F", "#9BD67E", "#9BD67E"]; segments: 20
                }
                materials: ToyMaterial { emissionColor: "#1F4A14"; alpha: 0.6 }
            }
        }
    }
    // After a raid: a gold halo over the head.
    Node {
        id: levelUpVfx
        visible: false
        y: 0.6
        MadeWhenShown {
            Model {
                geometry: LatheMesh {
                    profile: [Qt.vector2d(0.08, 0), Qt.vector2d(0.11, 0), Qt.vector2d(0.11, 0.02), Qt.vector2d(0.08, 0.02)]
                    colours: ["#F6D06F"]; segments: 18
                }
                materials: ToyMaterial { emissionColor: "#806020" }
            }
        }
    }
    // The raid celebration: a saffron sunburst turning under the warrior's feet, which lifts it over the castle
    // court's walls while it celebrates there.
    Node {
        id: superUpVfx
        visible: false
        y: warriorModel.y + 0.01
        NumberAnimation on eulerRotation.y { from: 0; to: 360; duration: 3000; loops: Animation.Infinite }
        MadeWhenShown {
            Model {
                geometry: ExtrusionMesh {
                    outline: [Qt.vector2d(0, 0.36), Qt.vector2d(0.06, 0.12), Qt.vector2d(0.25, 0.25), Qt.vector2d(0.12, 0.06),
                              Qt.vector2d(0.36, 0), Qt.vector2d(0.12, -0.06), Qt.vector2d(0.25, -0.25), Qt.vector2d(0.06, -0.12),
                              Qt.vector2d(0, -0.36), Qt.vector2d(-0.06, -0.12), Qt.vector2d(-0.25, -0.25), Qt.vector2d(-0.12, -0.06),
                              Qt.vector2d(-0.36, 0), Qt.vector2d(-0.12, 0.06), Qt.vector2d(-0.25, 0.25), Qt.vector2d(-0.06, 0.12)]
                    height: 0.025; bevel: 0.008; sideColour: "#F29E1F"; topColour: "#F6D06F"
                }
                materials: ToyMaterial { emissionColor: "#7A4A10" }
            }
        }
    }
    // After a capture: a soap bubble round the warrior.
    Node {
        id: bubbleVfx
        visible: false
        y: 0.3
        MadeWhenShown {
            Model {
                geometry: LatheMesh {
                    profile: [Qt.vector2d(0, -0.3), Qt.vector2d(0.21, -0.21), Qt.vector2d(0.3, 0), Qt.vector2d(0.21, 0.21), Qt.vector2d(0, 0.3)]
                    colours: ["#BFE8F0"]; segments: 14
                }
                materials: ToyMaterial { alpha: 0.35 }
            }
        }
    }
    // Frozen: a faceted ice crystal round the warrior, shards at its foot and a turning snowflake above it.
    Node {
        id: freezeIce
        visible: false
        y: 0.28
        MadeWhenShown {
            Node {
                Model {
                    geometry: LatheMesh {
                        profile: [Qt.vector2d(0, -0.28), Qt.vector2d(0.25, -0.28), Qt.vector2d(0.27, -0.2), Qt.vector2d(0.24, 0.22),
                                  Qt.vector2d(0.17, 0.33), Qt.vector2d(0, 0.36)]
                        colours: ["#2F8FB0", "#2F8FB0", "#5FB8D0", "#9FDCEB", "#D8F2F8", "#FFFFFF"]; segments: 6
                    }
                    materials: ToyMaterial { baseColor: "#58B4D4"; alpha: 0.8; sheen: 0.9; emissionColor: "#2A7A98" }
                }
                Model {
                    geometry: LatheMesh {
                        profile: [Qt.vector2d(0, -0.28), Qt.vector2d(0.06, -0.28), Qt.vector2d(0.045, -0.12), Qt.vector2d(0, -0.04)]
                        colours: ["#5FB8D0", "#5FB8D0", "#BFE8F0", "#FFFFFF"]; segments: 4
                        copies: [Qt.vector3d(0.27, 0, 0.08), Qt.vector3d(-0.25, 0, 0.14), Qt.vector3d(0.06, 0, -0.28), Qt.vector3d(-0.12, 0, 0.26)]
                    }
                    materials: ToyMaterial { baseColor: "#7FCBE0"; alpha: 0.9; sheen: 0.9; emissionColor: "#2A7A98" }
                }
                Node {
                    y: 0.5
                    eulerRotation.x: -35
                    NumberAnimation on eulerRotation.y { from: 0; to: 360; duration: 6000; loops: Animation.Infinite }
                    Repeater3D {
                        model: 3
                        Node {
                            required property int index
                            eulerRotation.z: index * 60
                            Model {
                                geometry: RoundedBoxMesh { size: Qt.vector3d(0.32, 0.035, 0.025); radius: 0.012; steps: 1; colour: "#FFFFFF" }
                                materials: ToyMaterial { emissionColor: "#3C8CA8" }
                            }
                            Model {
                                geometry: RoundedBoxMesh { size: Qt.vector3d(0.025, 0.09, 0.025); radius: 0.01; steps: 1; colour: "#EAF8FB"
                                                           copies: [Qt.vector3d(0.1, 0, 0), Qt.vector3d(-0.1, 0, 0)] }
                                materials: ToyMaterial { emissionColor: "#3C8CA8" }
                            }
                        }
                    }
                }
            }
        }
    }
    // Lightning and confusion of the Backwards card.
    Node {
        id: lightningVfx
        visible: false
        y: 0.75
        MadeWhenShown {
            Model {
                geometry: ExtrusionMesh {
                    outline: [Qt.vector2d(0.02, 0.16), Qt.vector2d(0.06, 0.16), Qt.vector2d(0.02, 0.03), Qt.vector2d(0.06, 0.03),
                              Qt.vector2d(-0.04, -0.16), Qt.vector2d(-0.01, -0.01), Qt.vector2d(-0.05, -0.01)]
                    height: 0.02; bevel: 0.006; sideColour: "#E0A82E"; topColour: "#F6D06F"; eulerRotation.x: 90
                }
                materials: ToyMaterial { emissionColor: "#806020" }
            }
        }
    }
    Node {
        id: confuseVfx
        visible: false
        y: 0.58
        NumberAnimation on eulerRotation.y { from: 360; to: 0; duration: 1500; loops: Animation.Infinite }
        MadeWhenShown {
            Model {
                geometry: RoundedBoxMesh { size: Qt.vector3d(0.04, 0.04, 0.04); radius: 0.015; steps: 1; colour: "#6A2C91"
                                           copies: [Qt.vector3d(0.14, 0, 0), Qt.vector3d(-0.14, 0, 0), Qt.vector3d(0, 0.04, 0.14)] }
                materials: ToyMaterial { emissionColor: "#2A0A40" }
            }
        }
    }
    // Shield: a gold-rimmed round shield floating in front, and its flat form for the top-down camera.
    Node {
        id: shieldParent
        visible: false
        y: 0.3
        MadeWhenShown {
            Model {
                geometry: LatheMesh {
                    profile: [Qt.vector2d(0, 0), Qt.vector2d(0.16, 0), Qt.vector2d(0.17, 0.02), Qt.vector2d(0.12, 0.035),
                              Qt.vector2d(0.03, 0.045), Qt.vector2d(0, 0.06)]
                    colours: ["#F6D06F", "#E0A82E", "#0E8C8C", "#0E8C8C", "#F6D06F"]; segments: 16
                    eulerRotation.x: 90
                    offset: Qt.vector3d(0, 0, 0.24)
                }
                materials: ToyMaterial {}
            }
        }
    }
    Node {
        id: shield2dParent
        visible: false
        y: 0.02
        MadeWhenShown {
            Model {
                geometry: LatheMesh {
                    profile: [Qt.vector2d(0.24, 0), Qt.vector2d(0.28, 0), Qt.vector2d(0.28, 0.01), Qt.vector2d(0.24, 0.01)]
                    colours: ["#0E8C8C"]; segments: 6
                }
                materials: ToyMaterial { emissionColor: "#083A3A" }
            }
        }
    }
    // Immune: a pearl bubble that forms from the ground up.
    Model {
        id: immuneObject
        visible: false
        y: 0.3
        geometry: LatheMesh {
            profile: [Qt.vector2d(0, -0.32), Qt.vector2d(0.23, -0.23), Qt.vector2d(0.32, 0), Qt.vector2d(0.23, 0.23), Qt.vector2d(0, 0.32)]
            colours: ["#F7EBCF"]; segments: 14
        }
        materials: ToyMaterial { alpha: 0.4; dissolve: 0 }
    }

}
