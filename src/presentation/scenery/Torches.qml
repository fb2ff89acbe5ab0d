pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine

// The arena's torches: carved posts with brass bowls (one draw), and by night their flames (one draw) and
// a warm light for each of the first four, which fades within a few units.
Node {
    id: torches
    property bool night: false
    property var points: []         // bases of the posts, on the ground
    property real height: 1.6

    Model {
        castsShadows: false
        receivesShadows: false
        geometry: MergedMesh {
            LatheMesh {
                profile: [Qt.vector2d(0.14, 0), Qt.vector2d(0.1, 0.12), Qt.vector2d(0.07, 0.2), Qt.vector2d(0.06, torches.height - 0.15),
                          Qt.vector2d(0.1, torches.height - 0.1), Qt.vector2d(0.2, torches.height), Qt.vector2d(0, torches.height + 0.02)]
                colours: ["#3A1A0C", "#6B3A1A", "#6B3A1A", "#B7862C", "#F6D06F", "#2A1608"]
                segments: 8
                copies: torches.points
            }
        }
        materials: ToyMaterial { shadowed: 0 }
    }

    Model {
        visible: torches.night
        castsShadows: false
        receivesShadows: false
        geometry: LatheMesh {
            profile: [Qt.vector2d(0, torches.height), Qt.vector2d(0.16, torches.height + 0.08), Qt.vector2d(0.12, torches.height + 0.25),
                      Qt.vector2d(0.05, torches.height + 0.42), Qt.vector2d(0, torches.height + 0.5)]
            colours: ["#F29E1F", "#FFB347", "#FFD27A", "#FFF0B0"]
            segments: 7
            copies: torches.points
        }
        materials: ToyMaterial { shadowed: 0; emissionColor: "#F29E1F" }
    }

    // By night each torch lays a warm pool on the ground round its post and a halo round its flame: flat
    // rings and a ball of warm light, each fainter than the last, all torches in one draw a ring.
    readonly property var groundPoints: points.map(p => Qt.vector3d(p.x, p.y + 0.03, p.z))
    Repeater3D {
        model: torches.night ? [{r: 1.4, a: 0.08}, {r: 0.95, a: 0.16}, {r: 0.5, a: 0.32}] : []
        Model {
            id: ring
            required property var modelData
            castsShadows: false
            receivesShadows: false
            geometry: LatheMesh {
                profile: [Qt.vector2d(ring.modelData.r, 0), Qt.vector2d(0, 0.001)]
                colours: ["#FFC266", "#FFE3A0"]
                segments: 14
                copies: torches.groundPoints
            }
            materials: ToyMaterial { shadowed: 0; emissionColor: "#F29E1F"; alpha: ring.modelData.a }
        }
    }
    Model {
        visible: torches.night
        castsShadows: false
        receivesShadows: false
        geometry: LatheMesh {
            profile: [Qt.vector2d(0, torches.height - 0.1), Qt.vector2d(0.3, torches.height + 0.12), Qt.vector2d(0.27, torches.height + 0.42),
                      Qt.vector2d(0, torches.height + 0.72)]
            colours: ["#F29E1F", "#FFB347", "#FFD27A"]
            segments: 8
            copies: torches.points
        }
        materials: ToyMaterial { shadowed: 0; emissionColor: "#F29E1F"; alpha: 0.16 }
    }

    readonly property var lightPoints: points.slice(0, 4).map(p => Qt.vector3d(p.x, p.y + height + 0.4, p.z))
    Repeater3D {
        model: torches.night ? torches.lightPoints : []
        PointLight {
            required property vector3d modelData
            position: modelData
            color: "#FFB347"
            brightness: 1.0
            linearFade: 200
            quadraticFade: 800
        }
    }
}
