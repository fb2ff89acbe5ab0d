pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine
import "terrain.js" as Terrain

// Thar: a caravan stop among dunes. Ridges of sand roll to the horizon under a hot sky, a sandstone fort
// stands on the far dune, thorny khejri trees and dry shrubs dot the slopes; lamps on posts by night.
Node {
    id: scenery
    property bool night: false
    // Moonlight greys and cools every colour of the scenery; the torches warm the board alone.
    readonly property color tone: night ? "#A8AED6" : "white"
    readonly property var skyDay: ["#E08A3C", "#F4C98A", "#FBEBD0"]
    readonly property var skyNight: ["#0C0822", "#1E1440", "#4A2A5A"]
    readonly property bool sunBeam: true
    readonly property bool clouds: false
    readonly property real cameraDistance: 13
    readonly property size daisSize: Qt.size(4.4, 8)
    readonly property var daisColours: ["#8A4A22", "#C98A4A"]
    // The seats' home-direction arrows by day and by night, to stand out on this arena's cells.
    readonly property color arrowsColorDay: "#1B1440"
    readonly property color arrowsColorNight: "#F6D06F"

    function ground(x, z) {
        const r = Terrain.beyond(x, z, 4, 5)
        if (r < 0.5) return -0.6
        const dunes = Math.pow(Math.abs(Math.sin(x * 0.09 + z * 0.16)), 1.5) * 3 + Math.sin(x * 0.21 - z * 0.05) * 1.2
        return Math.min(1, r / 8) * (dunes + Math.max(0, r - 20) * 0.12) + Math.min(r, 6) * 0.03
    }

    Model {
        castsShadows: false
        receivesShadows: false
        geometry: HeightFieldMesh {
            size: Qt.size(200, 200)
            columns: 50
            rows: 50
            heights: Terrain.heights(50, 200, scenery.ground)
            ramp: ["#D9A15A", "#E8B96E", "#F2CC84", "#E2A85E", "#F6D898"]
            rampLow: -0.2
            rampHigh: 8
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    // The fort on the far dune: walls, round bastions and a domed palace, one draw.
    Model {
        castsShadows: false
        receivesShadows: false
        position: Qt.vector3d(-18, scenery.ground(-18, -95) - 6, -95)
        geometry: MergedMesh {
            RoundedBoxMesh { size: Qt.vector3d(26, 5, 10); radius: 0.3; offset.y: 2.5; colour: "#D08A4A" }
            RoundedBoxMesh { size: Qt.vector3d(26.6, 0.6, 10.6); radius: 0.2; offset.y: 5.1; colour: "#F6D06F" }
            LatheMesh {
                profile: [Qt.vector2d(2.4, 0), Qt.vector2d(2.2, 6.5), Qt.vector2d(2.6, 6.8), Qt.vector2d(2.6, 7.4), Qt.vector2d(0, 7.5)]
                colours: ["#C47E40", "#D8965A", "#F6D06F", "#B8702E"]
                segments: 10
                copies: [Qt.vector3d(-13, 0, 5), Qt.vector3d(13, 0, 5), Qt.vector3d(-4.5, 0, 5), Qt.vector3d(4.5, 0, 5)]
            }
            RoundedBoxMesh { size: Qt.vector3d(9, 4, 6); radius: 0.2; offset: Qt.vector3d(0, 7, -1); colour: "#E0A064" }
            LatheMesh {
                profile: [Qt.vector2d(2.6, 0), Qt.vector2d(2.5, 1.2), Qt.vector2d(1.8, 2.6), Qt.vector2d(0.6, 3.3), Qt.vector2d(0.2, 3.9), Qt.vector2d(0, 4.3)]
                colours: ["#F7EBCF", "#F6D06F", "#F29E1F", "#F6D06F", "#C0262D"]
                segments: 12
                offset: Qt.vector3d(0, 9, -1)
            }
            LatheMesh {
                profile: [Qt.vector2d(1, 0), Qt.vector2d(0.95, 0.6), Qt.vector2d(0.5, 1.4), Qt.vector2d(0, 1.8)]
                colours: ["#F7EBCF", "#F6D06F", "#F29E1F"]
                segments: 8
                copies: [Qt.vector3d(-3.4, 9, -1), Qt.vector3d(3.4, 9, -1)]
            }
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.khejri
            points: Terrain.scatter(46, 13, Qt.rect(-30, -45, 60, 58), Qt.rect(-5.5, -6.5, 11, 18), scenery.ground, 0.1)
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    Model {
        castsShadows: false
        receivesShadows: false
        geometry: ScatterMesh {
            form: scenery.shrub
            points: Terrain.scatter(120, 41, Qt.rect(-16, -18, 32, 32), Qt.rect(-3.4, -4.6, 6.8, 9.2), scenery.ground, 0.05)
        }
        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
    }

    Torches {
        night: scenery.night
        points: [Qt.vector3d(-3.4, 0, -4.8), Qt.vector3d(3.4, 0, -4.8), Qt.vector3d(-3.4, 0, 4.8), Qt.vector3d(3.4, 0, 4.8)]
    }

    // A war chariot that now and then races along the dune behind the board: a galloping horse, a gilded car
    // on two spoked wheels, a charioteer and a pennant. ChariotAnimation moves `ride` from 0 to 1.
    Node {
        id: chariot
        objectName: "chariot"
        property real ride: 0
        property bool riding: false
        readonly property real course: -24 + 48 * ride
        readonly property real lane: -8
        readonly property real gallop: Math.sin(ride * 260)

        Behaviour {
            kind: "ChariotAnimation"
            property var prop: chariot
        }

        // Out of sight between rides; the behaviour above stays awake.
        Node {
            visible: chariot.riding
            x: chariot.course
            z: chariot.lane
            y: scenery.ground(chariot.course, chariot.lane) + Math.abs(chariot.gallop) * 0.06
            eulerRotation.y: 90
            scale: Qt.vector3d(1.3, 1.3, 1.3)

            Model {
                castsShadows: false
                geometry: MergedMesh {
                    // The horse: barrel, chest, neck, head and mane, in bay brown.
                    RoundedBoxMesh { size: Qt.vector3d(0.34, 0.34, 0.9); radius: 0.15; offset: Qt.vector3d(0, 0.78, 0.95); colour: "#7A3E1A" }
                    RoundedBoxMesh { size: Qt.vector3d(0.24, 0.42, 0.24); radius: 0.1; offset: Qt.vector3d(0, 1.05, 1.38); eulerRotation.x: -35; colour: "#7A3E1A" }
                    RoundedBoxMesh { size: Qt.vector3d(0.2, 0.2, 0.42); radius: 0.08; offset: Qt.vector3d(0, 1.28, 1.6); eulerRotation.x: 30; colour: "#6A3414" }
                    RoundedBoxMesh { size: Qt.vector3d(0.06, 0.3, 0.3); radius: 0.03; offset: Qt.vector3d(0, 1.32, 1.36); eulerRotation.x: -35; colour: "#2A1608" }
                    RoundedBoxMesh { size: Qt.vector3d(0.36, 0.05, 0.4); radius: 0.02; offset: Qt.vector3d(0, 0.97, 0.9); colour: "#C0262D" }
                    // The car: a gilded shell on its axle, the pole to the horse.
                    RoundedBoxMesh { size: Qt.vector3d(0.7, 0.36, 0.5); radius: 0.08; offset: Qt.vector3d(0, 0.62, 0); colour: "#F6D06F" }
                    RoundedBoxMesh { size: Qt.vector3d(0.74, 0.08, 0.54); radius: 0.03; offset: Qt.vector3d(0, 0.82, 0); colour: "#6E1423" }
                    RoundedBoxMesh { size: Qt.vector3d(0.06, 0.06, 1.0); radius: 0.02; offset: Qt.vector3d(0, 0.55, 0.6); colour: "#4A2810" }
                    // The charioteer: a saffron robe, a face and a turban, the pennant's staff behind.
                    LatheMesh {
                        offset: Qt.vector3d(0, 0.8, -0.05)
                        profile: [Qt.vector2d(0, 0), Qt.vector2d(0.16, 0), Qt.vector2d(0.12, 0.36), Qt.vector2d(0, 0.4)]
                        colours: ["#F29E1F", "#F29E1F", "#D8801A"]
                        segments: 8
                    }
                    LatheMesh {
                        offset: Qt.vector3d(0, 1.2, -0.05)
                        profile: [Qt.vector2d(0, 0), Qt.vector2d(0.09, 0.02), Qt.vector2d(0.1, 0.1), Qt.vector2d(0.07, 0.18), Qt.vector2d(0, 0.19)]
                        colours: ["#B87A4A", "#B87A4A", "#B87A4A", "#B87A4A"]
                        segments: 8
                    }
                    LatheMesh {
                        offset: Qt.vector3d(0, 1.33, -0.05)
                        profile: [Qt.vector2d(0, 0), Qt.vector2d(0.12, 0.0), Qt.vector2d(0.11, 0.08), Qt.vector2d(0, 0.14)]
                        colours: ["#F7EBCF", "#F7EBCF", "#F6D06F"]
                        segments: 8
                    }
                    RoundedBoxMesh { size: Qt.vector3d(0.03, 0.9, 0.03); radius: 0.01; offset: Qt.vector3d(0.25, 1.2, -0.2); colour: "#4A2810" }
                    RoundedBoxMesh { size: Qt.vector3d(0.02, 0.2, 0.32); radius: 0.01; offset: Qt.vector3d(0.25, 1.52, -0.36); colour: "#C0262D" }
                }
                materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
            }
            // The horse's legs, striding in pairs.
            Repeater3D {
                model: 4
                delegate: Model {
                    required property int index
                    castsShadows: false
                    x: index % 2 === 0 ? -0.1 : 0.1
                    y: 0.62
                    z: index < 2 ? 1.3 : 0.62
                    eulerRotation.x: (index === 0 || index === 3 ? 1 : -1) * chariot.gallop * 28
                    geometry: RoundedBoxMesh { size: Qt.vector3d(0.08, 0.62, 0.08); radius: 0.03; offset.y: -0.31; colour: "#5A2A10" }
                    materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
                }
            }
            // Two spoked wheels on the axle, turning with the ride.
            Repeater3D {
                model: 2
                delegate: Node {
                    required property int index
                    x: index === 0 ? -0.42 : 0.42
                    y: 0.34
                    eulerRotation.z: 90
                    Model {
                        castsShadows: false
                        eulerRotation.y: chariot.ride * 4200
                        geometry: MergedMesh {
                            LatheMesh {
                                profile: [Qt.vector2d(0.3, -0.04), Qt.vector2d(0.34, -0.03), Qt.vector2d(0.34, 0.03), Qt.vector2d(0.3, 0.04), Qt.vector2d(0.26, 0)]
                                colours: ["#4A2810", "#6B3A1A", "#4A2810", "#4A2810"]
                                segments: 16
                            }
                            RoundedBoxMesh { size: Qt.vector3d(0.6, 0.04, 0.04); radius: 0.01; colour: "#F6D06F" }
                            RoundedBoxMesh { size: Qt.vector3d(0.04, 0.04, 0.6); radius: 0.01; colour: "#F6D06F" }
                            RoundedBoxMesh { size: Qt.vector3d(0.44, 0.04, 0.04); radius: 0.01; eulerRotation.y: 45; colour: "#F6D06F" }
                            RoundedBoxMesh { size: Qt.vector3d(0.44, 0.04, 0.04); radius: 0.01; eulerRotation.y: -45; colour: "#F6D06F" }
                        }
                        materials: ToyMaterial { shadowed: 0; baseColor: scenery.tone }
                    }
                }
            }
        }
    }

    // A thorn tree: a leaning trunk and flat crowns of grey-green.
    property MergedMesh khejri: MergedMesh {
        LatheMesh {
            profile: [Qt.vector2d(0.2, 0), Qt.vector2d(0.12, 1.2), Qt.vector2d(0.08, 1.8), Qt.vector2d(0, 1.85)]
            colours: ["#4A2810", "#6B3A1A", "#6B3A1A"]
            segments: 6
            eulerRotation.z: 8
        }
        LatheMesh {
            profile: [Qt.vector2d(0, 1.5), Qt.vector2d(1.3, 1.65), Qt.vector2d(1.2, 1.95), Qt.vector2d(0, 2.2)]
            colours: ["#5E7A3A", "#7C9A4A", "#9AB25E"]
            segments: 8
            offset.x: 0.25
        }
        LatheMesh {
            profile: [Qt.vector2d(0, 2.0), Qt.vector2d(0.8, 2.1), Qt.vector2d(0.7, 2.35), Qt.vector2d(0, 2.55)]
            colours: ["#6A8A42", "#8AA652", "#A8C06A"]
            segments: 7
            offset: Qt.vector3d(-0.1, 0, 0.2)
        }
    }

    // A desert shrub: a tuft of dry grass beside a low round bush.
    property MergedMesh shrub: MergedMesh {
        GrassTuft { root: "#7A6430"; tip: "#E2C878"; height: 0.6 }
        LatheMesh {
            profile: [Qt.vector2d(0, 0), Qt.vector2d(0.3, 0.05), Qt.vector2d(0.25, 0.3), Qt.vector2d(0, 0.4)]
            colours: ["#7A6A30", "#9A8A40", "#B8A050"]
            segments: 5
            offset.x: 0.4
        }
    }
}
