pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine

// What stands on a hazard or pick-up cell, modelled in the board's toy style: a stone boulder over a skull
// and dust, a jail of iron bars whose gate slides shut, a coiled spring that squashes, spikes over an amber
// glow, a card altar, and the bonus boosters that rise and bob. The obstacle kinds drive the properties.
Node {
    id: obstacle
    property int kind: 0  // SpecialCellType
    // Boulder
    property bool skullShown: true
    property bool boulderShown: false
    property real boulderHeight: 1  // 1 high above the cell, 0 on it
    property real shatter: 0        // 0 whole, 1 flown apart
    property real smokeScale: 0.6
    // Jail
    property real fenceClosed: 0  // 0 open, 1 shut over a prisoner
    // Spikes
    property real spikeRise: 0
    property real spikeScale: 1
    property real amberScale: 1
    // Spring
    property real springPress: 0  // 0 at rest, 1 pressed flat
    // Pick-ups
    property bool shown: true
    property real lift: 1  // 0 hidden under the cell, 1 risen
    property real bob: 0
    property real facing: 0

    readonly property real u: 0.01  // the primitives are 100 units across

    // --- boulder: dust, a skull, and the stone that falls and bursts into chunks -------------------------
    Node {
        visible: obstacle.kind === 5
        Model {
            geometry: LatheMesh {
                profile: [Qt.vector2d(0, 0), Qt.vector2d(0.2, 0), Qt.vector2d(0.17, 0.03), Qt.vector2d(0, 0.035)]
                segments: 12
            }
            scale: Qt.vector3d(obstacle.smokeScale / 0.6, 1, obstacle.smokeScale / 0.6)
            materials: PrincipledMaterial {
                baseColor: "#C9B89A"
                roughness: 1
                opacity: 0.8
            }
        }
        Node {
            visible: obstacle.skullShown
            y: 0.05
            Model {
                source: "#Sphere"
                scale: Qt.vector3d(0.14 * obstacle.u, 0.12 * obstacle.u, 0.13 * obstacle.u)
                materials: PrincipledMaterial { baseColor: "#F7EBCF"; roughness: 0.8 }
            }
            Repeater3D {
                model: 2
                delegate: Model {
                    required property int index
                    source: "#Sphere"
                    x: (index - 0.5) * 0.055
                    y: 0.01
                    z: -0.055
                    scale: Qt.vector3d(0.022 * obstacle.u, 0.022 * obstacle.u, 0.01 * obstacle.u)
                    materials: PrincipledMaterial { baseColor: "#2A1608" }
                }
            }
        }
        Repeater3D {
            model: 6
            delegate: Model {
                id: chunk
                required property int index
                readonly property real angle: index * Math.PI / 3
                visible: obstacle.boulderShown
                geometry: RoundedBoxMesh {
                    size: Qt.vector3d(0.1, 0.09, 0.1)
                    radius: 0.03
                }
                x: Math.cos(angle) * (0.035 + obstacle.shatter * 0.35)
                z: Math.sin(angle) * (0.035 + obstacle.shatter * 0.35)
                y: 0.09 + obstacle.boulderHeight * 2.2 + (index % 2) * 0.06 - obstacle.shatter * 0.05
                eulerRotation: Qt.vector3d(index * 37 + obstacle.shatter * 160, index * 53, index * 21)
                materials: PrincipledMaterial {
                    baseColor: chunk.index % 2 ? "#6B5E52" : "#7D6E60"
                    roughness: 1
                }
            }
        }
    }

    // --- jail: a ring of iron bars with a gold cap; the gate's bars drop in front when it holds a prisoner ---
    Node {
        visible: obstacle.kind === 2
        Repeater3D {
            model: 7
            delegate: Model {
                required property int index
                readonly property real angle: (index + 1.5) * Math.PI / 5
                geometry: LatheMesh {
                    profile: [Qt.vector2d(0, 0), Qt.vector2d(0.014, 0), Qt.vector2d(0.014, 0.26), Qt.vector2d(0, 0.28)]
                    segments: 6
                }
                x: Math.cos(angle) * 0.19
                z: Math.sin(angle) * 0.19
                materials: PrincipledMaterial {
                    baseColor: "#4A3A2A"
                    metalness: 0.3
                    roughness: 0.5
                }
            }
        }
        Repeater3D {
            model: 3
            delegate: Model {
                required property int index
                readonly property real angle: (index - 1) * Math.PI / 5 - Math.PI / 2
                geometry: LatheMesh {
                    profile: [Qt.vector2d(0, 0), Qt.vector2d(0.014, 0), Qt.vector2d(0.014, 0.26), Qt.vector2d(0, 0.28)]
                    segments: 6
                }
                x: Math.cos(angle) * 0.19
                z: Math.sin(angle) * 0.19
                y: (1 - obstacle.fenceClosed) * 0.3
                visible: obstacle.fenceClosed > 0.02
                materials: PrincipledMaterial {
                    baseColor: "#6E1423"
                    metalness: 0.3
                    roughness: 0.5
                }
            }
        }
        // The gold cap and the maroon sill: short bevelled beams round the circle of bars.
        Repeater3D {
            model: 20
            delegate: Model {
                id: beam
                required property int index
                readonly property real angle: (beam.index % 10) * Math.PI / 5
                geometry: RoundedBoxMesh {
                    size: Qt.vector3d(0.13, 0.03, 0.035)
                    radius: 0.01
                }
                x: Math.cos(angle) * 0.19
                z: Math.sin(angle) * 0.19
                y: beam.index < 10 ? 0.28 : 0.015
                eulerRotation.y: -angle * 180 / Math.PI + 90
                materials: PrincipledMaterial {
                    baseColor: beam.index < 10 ? "#F6D06F" : "#6E1423"
                    metalness: beam.index < 10 ? 0.5 : 0
                    roughness: 0.4
                }
            }
        }
    }

    // --- spring: a green coil on a plate, squashed when pressed ------------------------------------------
    Node {
        visible: obstacle.kind === 3
        scale: Qt.vector3d(1, 1 - obstacle.springPress * 0.7, 1)
        Repeater3D {
            model: 4
            delegate: Model {
                required property int index
                y: 0.02 + index * 0.035
                geometry: LatheMesh {
                    profile: [Qt.vector2d(0.12, 0), Qt.vector2d(0.16, 0.01), Qt.vector2d(0.12, 0.02)]
                    segments: 14
                }
                materials: PrincipledMaterial { baseColor: "#4C9A3F"; metalness: 0.5; roughness: 0.35 }
            }
        }
        Model {
            y: 0.16
            geometry: RoundedBoxMesh {
                size: Qt.vector3d(0.17, 0.03, 0.17)
                radius: 0.012
            }
            materials: PrincipledMaterial { baseColor: "#F29E1F"; roughness: 0.5 }
        }
    }

    // --- spikes: a ring of steel points over an amber glow, stabbing up now and then ---------------------
    Node {
        visible: obstacle.kind === 4
        Model {
            y: 0.005
            scale: Qt.vector3d(0.32 * obstacle.u * obstacle.amberScale, 0.004 * obstacle.u, 0.32 * obstacle.u * obstacle.amberScale)
            source: "#Cylinder"
            materials: PrincipledMaterial {
                baseColor: "#F29E1F"
                emissiveFactor: Qt.vector3d(0.55, 0.3, 0.05)
                opacity: 0.8
            }
        }
        Node {
            y: -0.05 + obstacle.spikeRise * 0.07
            scale: Qt.vector3d(obstacle.spikeScale, obstacle.spikeScale, obstacle.spikeScale)
            Repeater3D {
                model: 7
                delegate: Model {
                    required property int index
                    readonly property real angle: index * Math.PI * 2 / 6
                    source: "#Cone"
                    x: index === 6 ? 0 : Math.cos(angle) * 0.12
                    z: index === 6 ? 0 : Math.sin(angle) * 0.12
                    y: (index === 6 ? 0.1 : 0.07)
                    scale: Qt.vector3d(0.07 * obstacle.u, (index === 6 ? 0.2 : 0.14) * obstacle.u, 0.07 * obstacle.u)
                    materials: PrincipledMaterial { baseColor: "#D8D2C4"; metalness: 0.25; roughness: 0.3 }
                }
            }
        }
    }

    // --- card altar, and the three bonus boosters ---------------------------------------------------------
    Node {
        visible: obstacle.kind === 6 || (obstacle.kind >= 8 && obstacle.shown)
        y: -0.25 + obstacle.lift * 0.37 - obstacle.bob * 0.1
        eulerRotation.y: obstacle.kind === 9 ? obstacle.facing : 0
        // Re-roll: a die
        Model {
            visible: obstacle.kind === 8
            geometry: RoundedBoxMesh {
                size: Qt.vector3d(0.16, 0.16, 0.16)
                radius: 0.03
            }
            eulerRotation: Qt.vector3d(30, 45, 0)
            materials: PrincipledMaterial { baseColor: "#F7EBCF"; emissiveFactor: Qt.vector3d(0.1, 0.08, 0.03) }
            // Ink pips on the three faces that turn towards the camera: five on top, three and two on the sides.
            Repeater3D {
                model: [Qt.vector3d(0, 0.081, 0), Qt.vector3d(-0.042, 0.081, -0.042), Qt.vector3d(0.042, 0.081, -0.042),
                    Qt.vector3d(-0.042, 0.081, 0.042), Qt.vector3d(0.042, 0.081, 0.042),
                    Qt.vector3d(0.081, 0.042, -0.042), Qt.vector3d(0.081, 0, 0), Qt.vector3d(0.081, -0.042, 0.042),
                    Qt.vector3d(-0.035, 0.035, 0.081), Qt.vector3d(0.035, -0.035, 0.081)]
                delegate: Model {
                    required property vector3d modelData
                    source: "#Sphere"
                    position: modelData
                    // Flattened along the face it lies on.
                    scale: Qt.vector3d(Math.abs(modelData.x) > 0.08 ? 0.008 * obstacle.u : 0.03 * obstacle.u,
                                       Math.abs(modelData.y) > 0.08 ? 0.008 * obstacle.u : 0.03 * obstacle.u,
                                       Math.abs(modelData.z) > 0.08 ? 0.008 * obstacle.u : 0.03 * obstacle.u)
                    materials: PrincipledMaterial { baseColor: "#2A1608"; roughness: 0.6 }
                }
            }
        }
        // Wild card (and the card altar): a standing card with a gold frame
        Model {
            visible: obstacle.kind === 9 || obstacle.kind === 6
            geometry: RoundedBoxMesh {
                size: Qt.vector3d(0.16, 0.23, 0.02)
                radius: 0.015
            }
            materials: PrincipledMaterial { baseColor: "#0E8C8C"; emissiveFactor: Qt.vector3d(0.05, 0.15, 0.15) }
        }
        Model {
            visible: obstacle.kind === 9 || obstacle.kind === 6
            z: -0.012
            geometry: RoundedBoxMesh {
                size: Qt.vector3d(0.19, 0.26, 0.01)
                radius: 0.02
            }
            materials: PrincipledMaterial { baseColor: "#F6D06F"; metalness: 0.6; roughness: 0.3 }
        }
        // The card's emblem: a gold sun disc on a maroon diamond, so that the card does not read as a blank slab.
        Model {
            visible: obstacle.kind === 9 || obstacle.kind === 6
            z: 0.011
            eulerRotation.z: 45
            geometry: RoundedBoxMesh {
                size: Qt.vector3d(0.09, 0.09, 0.006)
                radius: 0.01
            }
            materials: PrincipledMaterial { baseColor: "#6E1423"; roughness: 0.5 }
        }
        Model {
            visible: obstacle.kind === 9 || obstacle.kind === 6
            z: 0.015
            eulerRotation.x: 90
            source: "#Cylinder"
            scale: Qt.vector3d(0.05 * obstacle.u, 0.004 * obstacle.u, 0.05 * obstacle.u)
            materials: PrincipledMaterial {
                baseColor: "#F6D06F"
                metalness: 0.5
                roughness: 0.3
                emissiveFactor: Qt.vector3d(0.2, 0.15, 0.03)
            }
        }
        // Rewind: an hourglass, tipped towards the camera so that both bulbs show
        Node {
            visible: obstacle.kind === 10
            eulerRotation.x: -50
            Repeater3D {
                model: 3
                delegate: Model {
                    required property int index
                    readonly property real angle: index * Math.PI * 2 / 3 + Math.PI / 2
                    x: Math.cos(angle) * 0.085
                    z: Math.sin(angle) * 0.085
                    geometry: RoundedBoxMesh {
                        size: Qt.vector3d(0.02, 0.22, 0.02)
                        radius: 0.006
                    }
                    materials: PrincipledMaterial { baseColor: "#F6D06F"; metalness: 0.5; roughness: 0.35 }
                }
            }
            Model {
                geometry: LatheMesh {
                    profile: [Qt.vector2d(0, -0.1), Qt.vector2d(0.08, -0.1), Qt.vector2d(0.02, 0),
                        Qt.vector2d(0.08, 0.1), Qt.vector2d(0, 0.1)]
                    segments: 14
                }
                materials: PrincipledMaterial { baseColor: "#F29E1F"; emissiveFactor: Qt.vector3d(0.2, 0.1, 0.02) }
            }
            Repeater3D {
                model: 2
                delegate: Model {
                    required property int index
                    y: index ? 0.11 : -0.11
                    geometry: RoundedBoxMesh {
                        size: Qt.vector3d(0.2, 0.025, 0.2)
                        radius: 0.01
                    }
                    materials: PrincipledMaterial { baseColor: "#6E1423" }
                }
            }
        }
    }
}
