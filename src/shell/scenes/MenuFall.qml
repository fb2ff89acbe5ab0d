import QtQuick
import QtQuick.Particles
import Tolvane

// The menus' falling petals: marigold petals drift down from above the screen while `emitting` (the hub lets
// them go for a few seconds at a time), and the last of them settle out of sight. It takes no touches.
// Over a screen that lets the menus show through (the reward chest) they fall behind the screens instead, so
// that nothing drifts over what the screen says.
Item {
    id: fall

    objectName: "startFall"
    property bool emitting: false
    property bool behindScreens: false

    z: behindScreens ? -1 : 0
    // Petals let go in a second.
    property real count: 8
    ParticleSystem {
        id: system

        anchors.fill: parent
        running: fall.visible
    }
    ImageParticle {
        system: system
        source: Theme.assetUrl("art/ui/petal", ".svg")
        rotationVariation: 180
        rotationVelocity: 40
        rotationVelocityVariation: 120
        entryEffect: ImageParticle.Fade
    }
    Emitter {
        system: system
        x: 0
        y: -80
        width: parent.width
        height: 20
        enabled: fall.emitting
        emitRate: fall.count
        lifeSpan: 5200
        lifeSpanVariation: 800
        size: 46
        sizeVariation: 16
        velocity: AngleDirection {
            angle: 90
            angleVariation: 18
            magnitude: 420
            magnitudeVariation: 120
        }
        acceleration: PointDirection {
            x: 30
            xVariation: 60
        }
    }
    Wander {
        system: system
        xVariance: 90
        pace: 60
    }
}
