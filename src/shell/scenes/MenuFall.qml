import QtQuick
import QtQuick.Particles
import Tolvane

// The menus' falling petals: marigold petals drift down from above the screen for a few seconds each time
// they are played, and the last of them settle out of sight. It takes no touches.
Item {
    id: fall

    property bool emitting: false
    property int count: 26
    // How long one play lets petals go.
    property int playTime: 3200

    onEmittingChanged: if (emitting)
        stopTimer.restart()

    Timer {
        id: stopTimer

        interval: fall.playTime
        onTriggered: fall.emitting = false
    }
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
        emitRate: fall.count * 1000 / fall.playTime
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
