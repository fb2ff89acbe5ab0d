import QtQuick
import QtQuick3D
import Tolvane.Engine
import Tolvane

// One of the fourteen warriors as a carved toy: a lacquered base, a robe in the warrior's colour with a
// sash, a head with a face that laughs, frowns or squeezes shut, and the warrior's own headgear and weapon.
// Colour is never the only cue: every warrior's pair of headgear and weapon is its own. The face looks
// along the game's forward axis (Qt's -z).
Node {
    id: figure
    property int warriorType: 0  // WarriorType
    // Face weights (0..100), one per WarriorFaces member; the strongest shows.
    property real squeeze: 0
    property real headBack: 0
    property real headFront: 0
    property real angry: 0
    property real sad: 0
    property real laugh: 0
    property real blink: 0
    property real fade: 1  // "_Fade"
    property color glow: "black"  // light added over the whole figure: the white flash of a hit

    // By WarriorType: robe, trim, hair, skin, headgear kind, weapon kind.
    readonly property var looks: [
        { robe: "#B3261E", trim: "#F6D06F", hair: "#2A1608", skin: "#C98A5A", head: 0, weapon: 0 },   // Duryodhan: crown, mace
        { robe: "#1E5AA8", trim: "#F6D06F", hair: "#2A1608", skin: "#C98A5A", head: 1, weapon: 1 },   // Arjun: peacock crown, bow
        { robe: "#2E8B3A", trim: "#F7EBCF", hair: "#3B2A1A", skin: "#B87B4F", head: 2, weapon: 2 },   // Devurodi: horns, trident
        { robe: "#E0A91B", trim: "#6E1423", hair: "#1B1440", skin: "#D79A68", head: 3, weapon: 3 },   // Draupadi: tiara, discus
        { robe: "#E2681C", trim: "#6E1423", hair: "#2A1608", skin: "#B87B4F", head: 4, weapon: 4 },   // Bheem: turban, club
        { robe: "#6A2C91", trim: "#F6D06F", hair: "#EDE6DA", skin: "#D79A68", head: 5, weapon: 5 },   // Kunti: veil, lotus staff
        { robe: "#2B2430", trim: "#C0262D", hair: "#120D30", skin: "#A8724A", head: 6, weapon: 6 },   // Zuzuvid: spiked helm, scimitar
        { robe: "#E9E2D0", trim: "#0E8C8C", hair: "#F7F3EA", skin: "#D79A68", head: 7, weapon: 7 },   // Bhishm: white top-knot, long bow-staff
        { robe: "#1B2A5C", trim: "#F29E1F", hair: "#2A1608", skin: "#B87B4F", head: 8, weapon: 8 },   // Ashwatthama: crested helm, sword
        { robe: "#0E8C8C", trim: "#F6D06F", hair: "#2A1608", skin: "#C98A5A", head: 9, weapon: 9 },   // Nakul: plumed cap, axe
        { robe: "#7A4A22", trim: "#F6D06F", hair: "#2A1608", skin: "#B87B4F", head: 10, weapon: 10 }, // Karn: sun circlet, spear
        { robe: "#F2DDB0", trim: "#4C9A3F", hair: "#3B2A1A", skin: "#D79A68", head: 11, weapon: 11 }, // Yudhishthir: jewel band, sceptre
        { robe: "#F6D06F", trim: "#B3261E", hair: "#F29E1F", skin: "#E0A82E", head: 12, weapon: 0 },  // Hiranya: golden sun crown, mace
        { robe: "#D9A93A", trim: "#1B1440", hair: "#6B3A1A", skin: "#E0A82E", head: 13, weapon: 2 }   // Suvarna: golden horned crown, trident
    ]
    readonly property var look: looks[Math.max(0, Math.min(looks.length - 1, warriorType))]
    readonly property color gold: "#F6D06F"
    readonly property color ink: "#2A1608"
    readonly property real strongest: Math.max(squeeze, angry, sad, laugh, blink)
    readonly property bool golden: warriorType >= 12

    // Base, robe, sash, arms and head as one mesh.
    Model {
        geometry: MergedMesh {
            LatheMesh {
                profile: [Qt.vector2d(0, 0), Qt.vector2d(0.15, 0), Qt.vector2d(0.16, 0.025), Qt.vector2d(0.14, 0.045),
                          Qt.vector2d(0, 0.045)]
                colours: [figure.ink, figure.look.trim, figure.gold, figure.gold]
                segments: 14
            }
            LatheMesh {
                profile: [Qt.vector2d(0.125, 0.045), Qt.vector2d(0.115, 0.12), Qt.vector2d(0.08, 0.19),
                          Qt.vector2d(0.085, 0.205), Qt.vector2d(0.088, 0.235), Qt.vector2d(0.07, 0.265),
                          Qt.vector2d(0.03, 0.28), Qt.vector2d(0, 0.282)]
                colours: [figure.look.robe, Qt.darker(figure.look.robe, 1.15), figure.look.trim, figure.look.robe,
                          figure.look.robe, figure.look.skin, figure.look.skin]
                segments: 12
                bevel: 0.006
            }
            // The head.
            LatheMesh {
                profile: [Qt.vector2d(0, 0.27), Qt.vector2d(0.04, 0.275), Qt.vector2d(0.058, 0.305),
                          Qt.vector2d(0.056, 0.34), Qt.vector2d(0.038, 0.362), Qt.vector2d(0, 0.366)]
                colours: [figure.look.skin, Qt.lighter(figure.look.skin, 1.08), Qt.lighter(figure.look.skin, 1.08),
                          figure.look.skin, figure.look.hair]
                segments: 12
            }
            // Hair down the back of the head.
            RoundedBoxMesh { size: Qt.vector3d(0.1, 0.07, 0.04); radius: 0.018; steps: 1; colour: figure.look.hair
                             offset: Qt.vector3d(0, 0.315, 0.04) }
            // Arms.
            LatheMesh {
                profile: [Qt.vector2d(0, -0.08), Qt.vector2d(0.02, -0.075), Qt.vector2d(0.022, 0.04), Qt.vector2d(0, 0.05)]
                colours: [figure.look.skin, figure.look.robe, figure.look.robe]
                segments: 6
                eulerRotation.z: 22
                offset: Qt.vector3d(-0.085, 0.2, 0)
            }
            LatheMesh {
                profile: [Qt.vector2d(0, -0.08), Qt.vector2d(0.02, -0.075), Qt.vector2d(0.022, 0.04), Qt.vector2d(0, 0.05)]
                colours: [figure.look.skin, figure.look.robe, figure.look.robe]
                segments: 6
                eulerRotation.z: -30
                offset: Qt.vector3d(0.09, 0.21, -0.01)
            }
        }
        materials: ToyMaterial { fade: figure.fade; emissionColor: figure.glow }
    }

    // The face: eyes (shut when squeezing or blinking), brows that slant in anger, a mouth that laughs.
    Node {
        id: face
        y: 0.32
        z: -0.053
        readonly property bool shut: figure.strongest > 0 && (figure.squeeze === figure.strongest || figure.blink === figure.strongest)
        readonly property bool cross: figure.strongest > 0 && figure.angry === figure.strongest
        readonly property bool glad: figure.strongest > 0 && figure.laugh === figure.strongest
        Model {
            geometry: RoundedBoxMesh { size: Qt.vector3d(0.014, face.shut ? 0.004 : 0.016, 0.008); radius: 0.003
                                       steps: 1; colour: figure.ink; copies: [Qt.vector3d(-0.02, 0, 0), Qt.vector3d(0.02, 0, 0)] }
            materials: ToyMaterial { fade: figure.fade; emissionColor: figure.glow }
        }
        Model {
            visible: face.cross
            geometry: RoundedBoxMesh { size: Qt.vector3d(0.022, 0.005, 0.008); radius: 0.002; steps: 1; colour: figure.ink
                                       offset: Qt.vector3d(-0.02, 0.016, 0); eulerRotation.z: -20 }
            materials: ToyMaterial { fade: figure.fade; emissionColor: figure.glow }
        }
        Model {
            visible: face.cross
            geometry: RoundedBoxMesh { size: Qt.vector3d(0.022, 0.005, 0.008); radius: 0.002; steps: 1; colour: figure.ink
                                       offset: Qt.vector3d(0.02, 0.016, 0); eulerRotation.z: 20 }
            materials: ToyMaterial { fade: figure.fade; emissionColor: figure.glow }
        }
        Model {
            geometry: RoundedBoxMesh { size: face.glad ? Qt.vector3d(0.03, 0.016, 0.008) : Qt.vector3d(0.022, 0.005, 0.008)
                                       radius: face.glad ? 0.006 : 0.002; steps: 1
                                       colour: face.glad ? "#6E1423" : "#8A3A2A"; offset: Qt.vector3d(0, -0.025, 0) }
            materials: ToyMaterial { fade: figure.fade; emissionColor: figure.glow }
        }
        // A tilak on the brow.
        Model {
            geometry: RoundedBoxMesh { size: Qt.vector3d(0.006, 0.014, 0.008); radius: 0.002; steps: 1; colour: "#C0262D"
                                       offset: Qt.vector3d(0, 0.022, 0.002) }
            materials: ToyMaterial { fade: figure.fade; emissionColor: figure.glow }
        }
    }

    WarriorHeadgear {
        y: 0.355
        kind: figure.look.head
        colour: figure.look.trim
        hair: figure.look.hair
        fade: figure.fade
        glow: figure.glow
    }
    WarriorWeapon {
        x: 0.125
        y: 0.13
        z: -0.02
        kind: figure.look.weapon
        golden: figure.golden
        fade: figure.fade
    }
}
