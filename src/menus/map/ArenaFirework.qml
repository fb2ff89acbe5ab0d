import QtQuick
import QtQuick.Particles
import Tolvane

// One firework over the arena popup: a flash, then a ring of sparks that fly out, droop and fade. It bursts
// each time it is shown.
Item {
    id: firework

    property color tone: Theme.goldLight
    property int count: 70
    // How fast the sparks leave the centre, in units a second.
    property real spread: 520

    width: 440
    height: 440
    visible: false
    onVisibleChanged: if (visible) {
        flash.opacity = 1;
        flash.scale = 0.3;
        bloom.restart();
        emitter.burst(count);
    }

    Rectangle {
        id: flash

        anchors.centerIn: parent
        width: 150
        height: 150
        radius: 75
        color: Qt.lighter(firework.tone, 1.4)
        opacity: 0
    }
    ParallelAnimation {
        id: bloom

        NumberAnimation {
            target: flash
            property: "scale"
            to: 1.6
            duration: 350
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            target: flash
            property: "opacity"
            to: 0
            duration: 450
        }
    }

    ParticleSystem {
        id: system

        anchors.fill: parent
    }
    ImageParticle {
        system: system
        source: Theme.assetUrl("art/ui/sparkle", ".svg")
        color: firework.tone
        colorVariation: 0.15
        rotationVariation: 180
        entryEffect: ImageParticle.Fade
    }
    Emitter {
        id: emitter

        system: system
        anchors.centerIn: parent
        width: 12
        height: 12
        enabled: false
        lifeSpan: 1300
        lifeSpanVariation: 300
        size: 56
        sizeVariation: 18
        endSize: 14
        velocity: AngleDirection {
            angle: 0
            angleVariation: 180
            magnitude: firework.spread
            magnitudeVariation: firework.spread / 5
        }
        acceleration: PointDirection {
            y: 260
        }
    }
}
