import QtQuick
import QtQuick3D
import Tolvane
import Tolvane.Engine

// One board cell: a bevelled slab coloured by kind, with a token on top for what lies on it, so that safe
// cells, hazards and pick-ups differ in shape as well as colour. The cell behaviour drives the properties.
Node {
    id: cell
    property int cellType: 0  // CellType
    property int special: 0   // SpecialCellType
    property int branch: 0    // DirectionalCell
    property bool safeEffectShown: false
    property bool castleCoinShown: false
    property bool markerShown: false
    // The colour slot of the warrior whose destination this is: warm white, peacock or leaf, as its arrow.
    property int markerSlot: 0
    property bool expanded: false
    property bool coinSpinning: false
    property bool stepFlash: false
    property bool groundBlastShown: false
    property bool homeArrowShown: false
    property real homeArrowYaw: 0
    property int homeArrowOrder: 0
    property color homeArrowColor: "#6E1423"
    property bool glowing: false
    property color glowColor: "black"
    property bool modelled: false  // an obstacle model stands on the cell and replaces its token
    property int castleModel: -1   // CastleType of the castle standing here; -1 for none
    property color castleStone: "#C9B89A"
    property color castleRoof: "#B8322F"
    property real bannerRise: 0     // the castle's win banner, 0 sunk to 1 flying
    property bool bannerBeam: false // the light on the flying banner
    property bool lockShown: false  // a Fence's padlock on the castle
    property real lockDrop: 0       // the padlock's fall, 1 hanging high to 0 resting on the court
    property real lockDissolve: 0   // the padlock's fade once the Fence is over, 0 whole to 1 gone
    property bool turnLit: false    // the castle's seat has the turn
    property color homeColor: "transparent" // a home run cell: its seat's home colour, set by the seat
    property real roofGlow: 0       // the pulse of its roofs meanwhile, 0 to 1

    // By CellType: parchment track, gold home run, leaf start, saffron end, maroon base, peacock centre,
    // red castle, deep peacock castle centre.
    readonly property var slabColors: ["#F7EBCF", "#F6D06F", "#4C9A3F", "#F29E1F", "#6E1423", "#0E8C8C",
        "#B8322F", "#0A5F6F"]
    readonly property real unit: 0.01  // the primitives are 100 units across

    // A seat's home run is a pale tile of its home colour's hue with a hint of gold, whatever the colour's
    // depth; its END keeps its saffron under a touch of the colour.
    function slabColor() {
        const own = slabColors[cellType];
        if (homeColor.a === 0 || (cellType !== 1 && cellType !== 3))
            return own;
        if (cellType === 3)
            return Qt.tint(own, Qt.rgba(homeColor.r, homeColor.g, homeColor.b, 0.3));
        return Qt.tint(Qt.hsla(homeColor.hslHue, 0.6, 0.7, 1), Qt.rgba(0.96, 0.82, 0.44, 0.25));
    }

    Behaviour {
        kind: "CellHandler"
        property color initEmissionColorRed: "#6E1423"
        property color emissionColorRed: "#F29E1F"
        property color initEmissionColorBlue: "#1B1440"
        property color emissionColorBlue: "#0E8C8C"
        property color initEmissionColorGreen: "#2E5E26"
        property color emissionColorGreen: "#4C9A3F"
        property color initEmissionColorYellow: "#8A6A10"
        property color emissionColorYellow: "#F6D06F"
        property real onSteppedPosition: 0.05
        property color goldPileEmission: "#A87818"
    }
    // The values of the castle's walls that a hit flashes: its "_EmissionColor" goes to gold and back.
    QtObject {
        id: fortMat
        property color emissionColor: "black"
    }

    // The slab: a bevelled tile on a dark carved rim; castles and the centre a little larger, bases round.
    Model {
        id: slab
        readonly property real size: (cell.cellType === 6 || cell.cellType === 5) ? 0.54 : 0.46
        visible: cell.cellType !== 4
        y: -0.04
        scale: Qt.vector3d(cell.expanded ? 2.25 : 1, 1, 1)
        geometry: RoundedBoxMesh {
            size: Qt.vector3d(slab.size, 0.08, slab.size)
            radius: 0.035
            steps: 1  // a bevel of a few pixels: one facet each way looks as round, at a third of the triangles
        }
        materials: PrincipledMaterial {
            baseColor: cell.slabColor()
            roughness: 0.65
            emissiveFactor: cell.glowing ? Qt.vector3d(cell.glowColor.r, cell.glowColor.g, cell.glowColor.b)
                                         : cell.stepFlash ? Qt.vector3d(0.35, 0.25, 0.08) : Qt.vector3d(0, 0, 0)
        }
        Behavior on scale {
            Vector3dAnimation {
                duration: 400
            }
        }
    }
    Model {
        visible: cell.cellType !== 4
        y: -0.075
        geometry: RoundedBoxMesh {
            size: Qt.vector3d(slab.size + 0.05, 0.04, slab.size + 0.05)
            radius: 0.03
            steps: 1
        }
        materials: PrincipledMaterial {
            baseColor: "#2A1608"
            roughness: 0.9
        }
    }
    // A seat's castle, dressed by the seat at match start and made over the next frames, while the opening
    // still holds the screen black.
    Loader3D {
        id: castleLoader
        active: cell.castleModel >= 0
        asynchronous: true
        source: "CastleModel.qml"
        onLoaded: {
            castleLoader.item.model = Qt.binding(() => cell.castleModel);
            castleLoader.item.stone = Qt.binding(() => cell.castleStone);
            castleLoader.item.roof = Qt.binding(() => cell.castleRoof);
            castleLoader.item.glowing = Qt.binding(() => cell.glowing);
            castleLoader.item.glowColor = Qt.binding(() => cell.glowColor);
            castleLoader.item.hitGlow = Qt.binding(() => fortMat.emissionColor);
            castleLoader.item.banner = Qt.binding(() => cell.bannerRise);
            castleLoader.item.beam = Qt.binding(() => cell.bannerBeam);
            castleLoader.item.lockShown = Qt.binding(() => cell.lockShown);
            castleLoader.item.turnLit = Qt.binding(() => cell.turnLit);
            castleLoader.item.roofGlow = Qt.binding(() => cell.roofGlow);
            castleLoader.item.lockDrop = Qt.binding(() => cell.lockDrop);
            castleLoader.item.lockDissolve = Qt.binding(() => cell.lockDissolve);
        }
    }
    // A base: a maroon drum with a gold lip, where a waiting warrior stands; made on the bases alone.
    MadeWhenShown {
        shown: cell.cellType === 4
        onLoaded: item.glow = Qt.binding(() => cell.glowing ? Qt.vector3d(cell.glowColor.r, cell.glowColor.g, cell.glowColor.b)
                                                            : Qt.vector3d(0, 0, 0))
        Model {
            id: drum
            property vector3d glow
            geometry: LatheMesh {
                profile: [Qt.vector2d(0, -0.08), Qt.vector2d(0.22, -0.08), Qt.vector2d(0.23, -0.01),
                    Qt.vector2d(0.2, 0.0), Qt.vector2d(0, 0.0)]
                segments: 20
                bevel: 0.01
            }
            materials: PrincipledMaterial {
                baseColor: "#6E1423"
                roughness: 0.6
                emissiveFactor: drum.glow
            }
        }
    }
    // Safe cell: a gold lotus disc that glows while nobody stands on it.
    Model {
        visible: cell.special === 1 && cell.cellType !== 6
        source: "#Cylinder"
        y: 0.01
        scale: Qt.vector3d(0.3 * cell.unit, 0.02 * cell.unit, 0.3 * cell.unit)
        materials: PrincipledMaterial {
            baseColor: "#F6D06F"
            emissiveFactor: cell.safeEffectShown ? Qt.vector3d(0.5, 0.38, 0.1) : Qt.vector3d(0, 0, 0)
            metalness: 0.6
            roughness: 0.3
        }
    }
    // Jail: four bars.
    Repeater3D {
        model: cell.special === 2 && !cell.modelled ? 4 : 0
        delegate: Model {
            required property int index
            source: "#Cube"
            x: (index - 1.5) * 0.09
            y: 0.08
            scale: Qt.vector3d(0.00025, 0.0016, 0.00025)  // primitives are 100 units across
            materials: PrincipledMaterial {
                baseColor: "#4A3A2A"
                metalness: 0.8
            }
        }
    }
    // Spring: a coil of three rings.
    Repeater3D {
        model: cell.special === 3 && !cell.modelled ? 3 : 0
        delegate: Model {
            required property int index
            source: "#Cylinder"
            y: 0.02 + index * 0.04
            scale: Qt.vector3d(0.0016, 0.0002, 0.0016)
            materials: PrincipledMaterial {
                baseColor: "#4C9A3F"
                metalness: 0.5
            }
        }
    }
    // Spikes: three cones.
    Repeater3D {
        model: cell.special === 4 && !cell.modelled ? 3 : 0
        delegate: Model {
            required property int index
            source: "#Cone"
            x: (index - 1) * 0.12
            scale: Qt.vector3d(0.0005, 0.0012, 0.0005)
            materials: PrincipledMaterial {
                baseColor: "#B9B2A6"
                metalness: 0.9
                roughness: 0.25
            }
        }
    }
    // Falling boulder: a rough stone ball.
    Model {
        visible: cell.special === 5 && !cell.modelled
        source: "#Sphere"
        y: 0.08
        scale: Qt.vector3d(0.16 * cell.unit, 0.14 * cell.unit, 0.16 * cell.unit)
        materials: PrincipledMaterial {
            baseColor: "#6B5E52"
            roughness: 1
        }
    }
    // Card offer and the three boosters: a tilted card in the booster's colour.
    Model {
        visible: !cell.modelled && (cell.special === 6 || cell.special >= 8)
        source: "#Cube"
        y: 0.12
        eulerRotation: Qt.vector3d(0, 45, 20)
        scale: Qt.vector3d(0.12 * cell.unit, 0.17 * cell.unit, 0.015 * cell.unit)
        materials: PrincipledMaterial {
            baseColor: ["#F7EBCF", "#F29E1F", "#0E8C8C", "#6E1423"][Math.max(0, cell.special - 7)]
            emissiveFactor: Qt.vector3d(0.15, 0.1, 0.05)
        }
    }
    // Coin: a standing gold coin, minted with a raised rim and a sun boss on both faces; the castle's coin,
    // larger, turns slowly above its court as the prize of the raid.
    Node {
        id: coin
        readonly property real size: cell.cellType === 6 ? 0.3 : 0.2
        visible: cell.special === 7 || (cell.cellType === 6 && cell.castleCoinShown)
        y: coin.size * 0.5 + (cell.cellType === 6 ? 0.12 : 0.04)
        scale: Qt.vector3d(coin.size, coin.size, coin.size)
        NumberAnimation on eulerRotation.y {
            running: cell.coinSpinning || cell.special === 7
            from: 0
            to: 360
            duration: 8000
            loops: Animation.Infinite
        }
        // Made the first time the coin shows: most cells never hold one.
        MadeWhenShown {
            Node {
                Model {
                    eulerRotation.x: 90
                    // Half a coin's profile, radius against height, from one face's centre round the milled
                    // edge to the other's: each face a sunk field inside a rim, with a boss in the middle.
                    geometry: LatheMesh {
                        profile: [Qt.vector2d(0, -0.085), Qt.vector2d(0.16, -0.08), Qt.vector2d(0.19, -0.05),
                            Qt.vector2d(0.36, -0.05), Qt.vector2d(0.4, -0.09), Qt.vector2d(0.5, -0.09),
                            Qt.vector2d(0.5, 0.09), Qt.vector2d(0.4, 0.09), Qt.vector2d(0.36, 0.05),
                            Qt.vector2d(0.19, 0.05), Qt.vector2d(0.16, 0.08), Qt.vector2d(0, 0.085)]
                        segments: 28
                    }
                    materials: PrincipledMaterial {
                        baseColor: "#F6D06F"
                        emissiveFactor: Qt.vector3d(0.25, 0.18, 0.04)
                        metalness: 0.55
                        roughness: 0.3
                    }
                }
                // Twelve rays of the sun stamped on each face.
                Repeater3D {
                    model: 24
                    delegate: Model {
                        required property int index
                        readonly property real angle: (index % 12) * Math.PI / 6
                        readonly property real face: index < 12 ? 1 : -1
                        source: "#Cube"
                        x: Math.cos(angle) * 0.28
                        y: Math.sin(angle) * 0.28
                        z: face * 0.055
                        eulerRotation.z: angle * 180 / Math.PI
                        scale: Qt.vector3d(0.0009, 0.00025, 0.0002)  // primitives are 100 units across
                        materials: PrincipledMaterial {
                            baseColor: "#D9A21E"
                            metalness: 0.55
                            roughness: 0.35
                        }
                    }
                }
            }
        }
    }
    // Fork branch: an arrowhead on the cell, saffron for left and peacock for right.
    Model {
        visible: cell.branch !== 0
        source: "#Cone"
        y: 0.01
        eulerRotation.x: -90
        scale: Qt.vector3d(0.14 * cell.unit, 0.18 * cell.unit, 0.015 * cell.unit)
        materials: PrincipledMaterial {
            baseColor: cell.branch === 1 ? "#F29E1F" : "#0E8C8C"
        }
    }
    // Home arrow: a chevron that runs towards the END cell, one cell after the other along the home run.
    Node {
        id: homeArrow
        visible: cell.homeArrowShown
        eulerRotation.y: cell.homeArrowYaw
        property real run
        Model {
            source: "#Cone"
            y: 0.03
            z: 0.06 - 0.12 * homeArrow.run
            eulerRotation.x: -90
            scale: Qt.vector3d(0.2 * cell.unit, 0.24 * cell.unit, 0.03 * cell.unit)
            materials: PrincipledMaterial {
                baseColor: cell.homeArrowColor
                roughness: 0.5
                opacity: 0.7 + 0.3 * Math.sin(Math.PI * homeArrow.run)
            }
        }
        SequentialAnimation on run {
            running: cell.homeArrowShown
            loops: Animation.Infinite
            alwaysRunToEnd: false
            PropertyAction { value: 0 }
            PauseAnimation { duration: 90 * cell.homeArrowOrder }
            NumberAnimation { from: 0; to: 1; duration: 520 }
            PauseAnimation { duration: Math.max(0, 360 - 90 * cell.homeArrowOrder) }
        }
    }
    // Ground blast: a flat saffron ring around the cell.
    Model {
        visible: cell.groundBlastShown
        source: "#Cylinder"
        y: 0.01
        scale: Qt.vector3d(0.7 * cell.unit, 0.004 * cell.unit, 0.7 * cell.unit)
        materials: PrincipledMaterial {
            baseColor: "#F29E1F"
            emissiveFactor: Qt.vector3d(0.6, 0.35, 0.05)
            opacity: 0.7
        }
    }
    // Destination marker.
    Model {
        visible: cell.markerShown
        source: "#Cylinder"
        y: 0.005
        scale: Qt.vector3d(0.4 * cell.unit, 0.005 * cell.unit, 0.4 * cell.unit)
        materials: PrincipledMaterial {
            baseColor: ["#FFFFFF", "#26B8AE", "#7CC45E"][Math.max(0, Math.min(2, cell.markerSlot))]
            emissiveFactor: [Qt.vector3d(0.6, 0.6, 0.6), Qt.vector3d(0.05, 0.45, 0.42),
                Qt.vector3d(0.25, 0.45, 0.15)][Math.max(0, Math.min(2, cell.markerSlot))]
            opacity: 0.6
        }
    }
}
