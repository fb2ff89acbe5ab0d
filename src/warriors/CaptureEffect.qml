import QtQuick
import QtQuick3D
import Tolvane.Engine
import Tolvane

// The capture effect of one weapon skin, over a captured warrior. The mace, sword and axe hang on a pivot
// beside the head and swing down across it; the trident hangs above and thrusts down; all four burn in out
// of a golden flash and burn away after the blow. Fire and the blast burst round the feet. Hidden until a
// capture shows it; the weapon stays burnt away ("_Dissolve" 1) between strikes.
Node {
    id: effect
    property int weapon: 0  // WeaponType
    property real dissolve: 1
    readonly property bool swings: weapon === 0 || weapon === 1 || weapon === 5
    readonly property bool burns: weapon === 3 || weapon === 4
    // The weapon is drawn large enough to read from the match camera, its flat side to the camera (the
    // warrior turns to face it). The swinging weapons turn about a pivot beside and below the head, set so
    // that at the end of the swing the weapon's head lies on the warrior's head (about 0.6 up); the trident
    // comes straight down onto it.
    readonly property real weaponScale: 4.2
    readonly property real swingTo: weapon === 1 ? 80 : 62
    readonly property real headAlong: (weapon === 1 ? 0.15 : weapon === 5 ? 0.2 : 0.215) * weaponScale
    readonly property real thrustTo: 0.6 + 0.2 * weaponScale
    readonly property real thrustFrom: thrustTo + 0.45
    visible: false

    Behaviour {
        kind: "CaptureVfx"
        property int weapon: effect.weapon
        // Mace and axe: a heavy overhead blow; the sword: a quick slash from further back. Each lands its
        // head on the warrior's head, so the blow falls about when the kicked warrior's stars come out.
        property vector3d startPose: effect.weapon === 2 ? Qt.vector3d(0, effect.thrustFrom, 0) : Qt.vector3d(0, 0, 10)
        property vector3d pullBackPose: effect.weapon === 2 ? Qt.vector3d(0, effect.thrustFrom + 0.3, 0)
                                        : Qt.vector3d(0, 0, effect.weapon === 1 ? -70 : -35)
        property real pullBackDuration: effect.weapon === 1 ? 0.2 : 0.24
        property int pullBackEase: 2  // OutSine
        property real pauseDuration: effect.weapon === 1 ? 0.05 : 0.08
        property vector3d smashPose: effect.weapon === 2 ? Qt.vector3d(0, effect.thrustTo, 0)
                                     : Qt.vector3d(0, 0, effect.swingTo)
        property real smashDuration: effect.weapon === 1 ? 0.12 : 0.14
        property int smashEase: 7  // InCubic
        property real dissolveDuration: 0.55
        property string thunderSfx: effect.burns ? "sound/cards/lightning" : "sound/cards/thunder"
        property real swingSfxDelay: 0.2 + pullBackDuration + pauseDuration - 0.05
        property real smashSfxDelay: 0.2 + pullBackDuration + pauseDuration
        property real startDelay: 0.1
        property real endDelay: effect.weapon === 4 ? 0.9 : 1.4
    }

    // What is made on the first capture reads the effect's values from the file's scope, where the
    // loaders make it.
    // qmllint disable unqualified
    // The swinging weapons and the trident, on their pivot.
    Node {
        id: strike
        // The swinging weapons hang beside the head; the trident, the fire and the blast are centred on
        // the warrior.
        x: effect.weapon === 2 || effect.burns ? 0 : effect.headAlong * Math.sin(effect.swingTo * Math.PI / 180)
        y: effect.weapon === 2 ? effect.thrustFrom : effect.burns ? 0.3
           : 0.6 - effect.headAlong * Math.cos(effect.swingTo * Math.PI / 180)
        eulerRotation.x: effect.weapon === 2 ? 180 : 0
        MadeWhenShown {
            shown: effect.visible && !effect.burns
            WarriorWeapon {
                objectName: "weapon"
                kind: [0, 8, 2, 0, 0, 9][Math.min(effect.weapon, 5)]
                scale: Qt.vector3d(effect.weaponScale, effect.weaponScale, effect.weaponScale)
                dissolve: effect.dissolve
            }
        }
        // Fire: three tongues of flame round the feet, flickering.
        MadeWhenShown { shown: effect.visible && effect.weapon === 3; Model {
            y: -0.25
            scale: Qt.vector3d(1.6, 1.6, 1.6)
            SequentialAnimation on scale.y {
                running: effect.visible && effect.weapon === 3
                loops: Animation.Infinite
                NumberAnimation { to: 1.9; duration: 130; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1.45; duration: 170; easing.type: Easing.InOutSine }
            }
            geometry: MergedMesh {
                LatheMesh { profile: [Qt.vector2d(0, 0), Qt.vector2d(0.07, 0.02), Qt.vector2d(0.05, 0.12),
                                      Qt.vector2d(0.02, 0.2), Qt.vector2d(0, 0.26)]
                            colours: ["#C0262D", "#F29E1F", "#F6D06F", "#F7EBCF"]; segments: 7
                            copies: [Qt.vector3d(-0.12, 0, 0), Qt.vector3d(0.12, 0, 0.04), Qt.vector3d(0, 0, -0.12)] }
            }
            materials: ToyMaterial { emissionColor: "#8A3A0A" }
        } }
        // Blast: a star of shards, turning as it bursts.
        MadeWhenShown { shown: effect.visible && effect.weapon === 4; Model {
            y: 0.1
            NumberAnimation on eulerRotation.z {
                running: effect.visible && effect.weapon === 4
                from: 0; to: 360; duration: 1600; loops: Animation.Infinite
            }
            geometry: ExtrusionMesh {
                outline: [Qt.vector2d(0, 0.3), Qt.vector2d(0.07, 0.09), Qt.vector2d(0.28, 0.09), Qt.vector2d(0.11, -0.04),
                          Qt.vector2d(0.18, -0.25), Qt.vector2d(0, -0.12), Qt.vector2d(-0.18, -0.25),
                          Qt.vector2d(-0.11, -0.04), Qt.vector2d(-0.28, 0.09), Qt.vector2d(-0.07, 0.09)]
                height: 0.04
                bevel: 0.015
                sideColour: "#C0262D"
                topColour: "#F6D06F"
            }
            materials: ToyMaterial { emissionColor: "#6A3808" }
        } }
    }

    // The flash the weapon burns in from: a golden ring and a hot core that open and fade.
    Node {
        id: flash
        property real fade: 0
        x: effect.weapon === 2 || effect.burns ? 0 : strike.x * 0.8
        y: effect.burns ? 0.1 : effect.weapon === 2 ? effect.thrustFrom - 0.2 * effect.weaponScale : strike.y + 0.5
        MadeWhenShown {
            shown: effect.visible
            Node {
                Model {
                    eulerRotation.x: -90
                    geometry: LatheMesh {
                        profile: [Qt.vector2d(0.16, 0), Qt.vector2d(0.22, 0), Qt.vector2d(0.22, 0.02), Qt.vector2d(0.16, 0.02)]
                        colours: ["#F6D06F", "#F7EBCF"]
                        segments: 20
                    }
                    materials: ToyMaterial { emissionColor: "#F29E1F"; alpha: flash.fade }
                }
                Model {
                    geometry: LatheMesh {
                        profile: [Qt.vector2d(0, -0.08), Qt.vector2d(0.06, -0.05), Qt.vector2d(0.08, 0),
                                  Qt.vector2d(0.06, 0.05), Qt.vector2d(0, 0.08)]
                        colours: ["#F7EBCF"]
                        segments: 10
                    }
                    materials: ToyMaterial { emissionColor: "#F6D06F"; alpha: flash.fade * 0.8 }
                }
            }
        }
    }
    // qmllint enable unqualified
}
