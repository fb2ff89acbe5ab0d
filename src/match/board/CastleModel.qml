pragma ComponentBehavior: Bound
import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine

// A seat's castle on its castle cell: a paved court inside a low curtain wall with a tower at every corner,
// the tower roofs in the seat's colour. The three models differ in plan (a five-sided, an eight-sided and a
// square keep); the stone is the player's castle skin for that model. Warriors pass through the court.
Node {
    id: castle
    property int model: 0  // CastleType: Pentagon, Octagon, Square
    property color stone: "#C9B89A"
    property color roof: "#B8322F"
    property bool glowing: false
    property color glowColor: "black"
    // A hit's flash on the walls, over whatever glow they have.
    property color hitGlow: "black"
    // The tutorial's win banner: 0 sunk in the court, 1 flying above the towers; the beam of light on it.
    property real banner: 0
    property bool beam: false
    // A Fence's padlock: shown, how high it still hangs (0 resting), and how far it has faded.
    property bool lockShown: false
    // The seat's turn: the walls lit, the roofs pulsing in the seat's colour.
    property bool turnLit: false
    property real roofGlow: 0
    property real lockDrop: 0
    property real lockDissolve: 0

    readonly property int sides: [5, 8, 4][Math.max(0, Math.min(2, model))]
    readonly property real wallRadius: 0.3
    readonly property real towerRadius: model === 1 ? 0.055 : 0.075
    readonly property real towerHeight: model === 2 ? 0.42 : 0.36
    readonly property color darkStone: Qt.darker(stone, 1.35)
    readonly property color litGlow: glowing ? glowColor : turnLit ? "#2A2010" : "black"
    readonly property color glow: Qt.rgba(Math.max(litGlow.r, hitGlow.r), Math.max(litGlow.g, hitGlow.g),
                                          Math.max(litGlow.b, hitGlow.b), 1)
    readonly property color roofLight: Qt.rgba(roof.r * (0.15 + 0.55 * roofGlow), roof.g * (0.15 + 0.55 * roofGlow),
                                               roof.b * (0.15 + 0.55 * roofGlow), 1)

    // The square keep turns its sides to the board's axes; the others stand on a corner.
    eulerRotation.y: model === 2 ? 45 : 90

    // Court and curtain wall, one lathe of as many facets as the plan has sides.
    Model {
        geometry: LatheMesh {
            // Up the outer face, over the parapet, down the inner face and across the court.
            profile: [Qt.vector2d(castle.wallRadius + 0.01, 0.0), Qt.vector2d(castle.wallRadius + 0.01, 0.18),
                Qt.vector2d(castle.wallRadius - 0.03, 0.18), Qt.vector2d(castle.wallRadius - 0.05, 0.16),
                Qt.vector2d(castle.wallRadius - 0.05, 0.004), Qt.vector2d(0, 0.004)]
            colours: [castle.stone, castle.stone, castle.stone, castle.darkStone, Qt.darker(castle.stone, 1.15)]
            segments: castle.sides
        }
        materials: ToyMaterial {
            emissionColor: castle.glow
        }
    }
    // A tower at every corner: a drum with a jutting parapet and a pointed roof.
    Repeater3D {
        model: castle.sides
        delegate: Node {
            required property int index
            readonly property real angle: 2 * Math.PI * index / castle.sides
            x: castle.wallRadius * Math.cos(angle)
            z: castle.wallRadius * Math.sin(angle)
            Model {
                geometry: LatheMesh {
                    profile: [Qt.vector2d(0, 0), Qt.vector2d(castle.towerRadius, 0),
                        Qt.vector2d(castle.towerRadius * 0.9, castle.towerHeight),
                        Qt.vector2d(castle.towerRadius * 1.25, castle.towerHeight + 0.015),
                        Qt.vector2d(castle.towerRadius * 1.25, castle.towerHeight + 0.045),
                        Qt.vector2d(0, castle.towerHeight + 0.045)]
                    colours: [castle.stone, castle.stone, castle.darkStone, castle.darkStone, castle.darkStone]
                    segments: 10
                }
                materials: ToyMaterial {
                    emissionColor: castle.glow
                }
            }
            Model {
                y: castle.towerHeight + 0.045
                geometry: LatheMesh {
                    profile: castle.model === 1
                             ? [Qt.vector2d(0, 0), Qt.vector2d(castle.towerRadius * 1.3, 0),
                                Qt.vector2d(castle.towerRadius * 1.1, 0.05), Qt.vector2d(0.012, 0.11),
                                Qt.vector2d(0, 0.13)]
                             : [Qt.vector2d(0, 0), Qt.vector2d(castle.towerRadius * 1.35, 0),
                                Qt.vector2d(0, castle.model === 2 ? 0.14 : 0.22)]
                    segments: castle.model === 2 ? 4 : 10
                }
                materials: ToyMaterial {
                    baseColor: castle.roof
                    sheen: 0.3
                    emissionColor: castle.turnLit ? castle.roofLight : "black"
                }
            }
        }
    }

    // The win banner: a gilt pole with a swallow-tailed pennant in the seat's colour, rising out of the
    // court, and a shaft of warm light over it once it flies.
    Node {
        id: winBanner
        objectName: "winBanner"
        visible: castle.banner > 0.01
        y: -0.85 * (1 - castle.banner)
        eulerRotation.y: castle.model === 2 ? -45 : -90
        scale: Qt.vector3d(1.6, 1.6, 1.6)

        Model {
            geometry: MergedMesh {
                LatheMesh {
                    profile: [Qt.vector2d(0, 0), Qt.vector2d(0.016, 0), Qt.vector2d(0.012, 0.8),
                        Qt.vector2d(0, 0.8)]
                    colours: ["#B8862B", "#B8862B", "#F6D06F"]
                    segments: 8
                }
                LatheMesh {
                    offset.y: 0.8
                    profile: [Qt.vector2d(0, 0), Qt.vector2d(0.035, 0.02), Qt.vector2d(0.04, 0.05),
                        Qt.vector2d(0.02, 0.09), Qt.vector2d(0, 0.12)]
                    colours: ["#F6D06F", "#F6D06F", "#F6D06F", "#F6D06F"]
                    segments: 10
                }
            }
            materials: ToyMaterial {
                emissionColor: castle.beam ? "#3A2A08" : "black"
            }
        }
        // The pennant: two tails in the seat's colour, banded in gold at the pole.
        Model {
            x: 0.012
            y: 0.56
            geometry: MergedMesh {
                ExtrusionMesh {
                    outline: [Qt.vector2d(0, 0), Qt.vector2d(0.34, 0.02), Qt.vector2d(0.26, 0.11),
                        Qt.vector2d(0.34, 0.2), Qt.vector2d(0, 0.22)]
                    height: 0.012
                    bevel: 0.004
                    sideColour: Qt.darker(castle.roof, 1.3)
                    topColour: castle.roof
                    eulerRotation.x: 90
                }
                RoundedBoxMesh {
                    size: Qt.vector3d(0.04, 0.22, 0.018)
                    offset: Qt.vector3d(0.02, 0.11, 0)
                    radius: 0.005
                    colour: "#F6D06F"
                }
            }
            materials: ToyMaterial {
                emissionColor: castle.beam ? Qt.darker(castle.roof, 4) : "black"
            }
        }
        // The beam: a soft cone of light from above, wide at its foot.
        Model {
            visible: castle.beam
            y: 0.2
            castsShadows: false
            receivesShadows: false
            geometry: LatheMesh {
                profile: [Qt.vector2d(0, 0), Qt.vector2d(0.32, 0), Qt.vector2d(0.06, 1.6), Qt.vector2d(0, 1.6)]
                colours: ["#FFF4C8", "#FFF4C8", "#FFF4C8"]
                segments: 16
            }
            materials: PrincipledMaterial {
                baseColor: "#FFF4C8"
                emissiveFactor: Qt.vector3d(1, 0.9, 0.6)
                lighting: PrincipledMaterial.NoLighting
                opacity: 0.2
                alphaMode: PrincipledMaterial.Blend
                cullMode: Material.NoCulling
                depthDrawMode: Material.NeverDepthDraw
            }
        }
    }

    // The Fence: a gilt padlock over the court, with a ring of light on the wall while it holds.
    Node {
        id: padlock
        visible: castle.lockShown && castle.lockDissolve < 0.99
        readonly property real fade: 1 - castle.lockDissolve
        eulerRotation.y: castle.model === 2 ? -45 : -90
        Model {
            y: 0.19
            castsShadows: false
            receivesShadows: false
            geometry: LatheMesh {
                profile: [Qt.vector2d(castle.wallRadius + 0.03, 0), Qt.vector2d(castle.wallRadius + 0.03, 0.012),
                    Qt.vector2d(castle.wallRadius - 0.07, 0.012), Qt.vector2d(castle.wallRadius - 0.07, 0)]
                colours: ["#FFD86B", "#FFD86B", "#FFD86B"]
                segments: 40
            }
            materials: PrincipledMaterial {
                baseColor: "#FFD86B"
                emissiveFactor: Qt.vector3d(1, 0.75, 0.25)
                lighting: PrincipledMaterial.NoLighting
                opacity: 0.55 * padlock.fade * (1 - castle.lockDrop)
                alphaMode: PrincipledMaterial.Blend
                depthDrawMode: Material.NeverDepthDraw
            }
        }
        Node {
            y: 0.3 + 1.4 * castle.lockDrop
            scale: Qt.vector3d(1.5, 1.5, 1.5)
            // The shackle: an arch of dark iron standing on the body.
            Model {
                y: 0.1
                z: 0.015
                geometry: ExtrusionMesh {
                    outline: [Qt.vector2d(-0.045, 0), Qt.vector2d(-0.045, 0.055), Qt.vector2d(-0.03, 0.08),
                        Qt.vector2d(0, 0.09), Qt.vector2d(0.03, 0.08), Qt.vector2d(0.045, 0.055),
                        Qt.vector2d(0.045, 0), Qt.vector2d(0.07, 0), Qt.vector2d(0.07, 0.06),
                        Qt.vector2d(0.05, 0.1), Qt.vector2d(0, 0.12), Qt.vector2d(-0.05, 0.1),
                        Qt.vector2d(-0.07, 0.06), Qt.vector2d(-0.07, 0)]
                    height: 0.03
                    bevel: 0.006
                    sideColour: "#5A5F66"
                    topColour: "#8C939C"
                    eulerRotation.x: -90
                }
                materials: ToyMaterial {
                    sheen: 0.5
                    dissolve: castle.lockDissolve
                }
            }
            // The body: a gold block with a dark keyhole on its face.
            Model {
                geometry: MergedMesh {
                    RoundedBoxMesh {
                        size: Qt.vector3d(0.2, 0.16, 0.07)
                        offset: Qt.vector3d(0, 0.05, 0)
                        radius: 0.025
                        colour: "#E0A92E"
                    }
                    RoundedBoxMesh {
                        size: Qt.vector3d(0.03, 0.06, 0.01)
                        offset: Qt.vector3d(0, 0.04, 0.036)
                        radius: 0.012
                        colour: "#3A2208"
                    }
                }
                materials: ToyMaterial {
                    sheen: 0.6
                    emissionColor: "#2A1A00"
                    dissolve: castle.lockDissolve
                }
            }
        }
    }
}
