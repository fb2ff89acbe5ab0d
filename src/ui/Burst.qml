import QtQuick
import QtQuick.Particles
import Tolvane

// A burst of 2D particles over the interface: "coins" that leap and fall, "sparkles" that twinkle in place,
// or "confetti" that flutters down. `burst()` throws `count` at once; `emitting` keeps them coming.
Item {
    id: burst

    property string kind: "sparkles"
    property bool emitting: false
    property int count: 30
    property real lifeSpan: kind === "sparkles" ? 900 : kind === "coins" ? 1100 : 1800

    function burst() {
        emitter.burst(count);
    }

    ParticleSystem {
        id: system

        anchors.fill: parent
    }

    ImageParticle {
        system: system
        source: Theme.assetUrl(burst.kind === "coins" ? "art/ui/icons/coin" : burst.kind === "confetti"
                                                      ? "art/ui/confetti" : "art/ui/sparkle", ".svg")
        color: burst.kind === "confetti" ? Theme.saffron : "white"
        colorVariation: burst.kind === "confetti" ? 0.9 : 0
        rotationVariation: burst.kind === "sparkles" ? 45 : 180
        rotationVelocityVariation: burst.kind === "confetti" ? 360 : 90
        entryEffect: burst.kind === "sparkles" ? ImageParticle.Scale : ImageParticle.Fade
    }

    Emitter {
        id: emitter

        system: system
        anchors.centerIn: parent
        width: burst.kind === "sparkles" ? parent.width : 20
        height: burst.kind === "sparkles" ? parent.height : 20
        shape: ellipse
        enabled: burst.emitting
        emitRate: Math.max(1, burst.count * 1000 / burst.lifeSpan)
        lifeSpan: burst.lifeSpan
        lifeSpanVariation: burst.lifeSpan / 4
        size: burst.kind === "coins" ? 64 : burst.kind === "confetti" ? 44 : 56
        sizeVariation: size / 3
        // The emitter needs a direction object at all times (it reads them unchecked): sparkles get still ones.
        velocity: burst.kind === "sparkles" ? still : fountain
        acceleration: burst.kind === "sparkles" ? still : gravity
    }

    EllipseShape {
        id: ellipse

        fill: true
    }

    AngleDirection {
        id: fountain

        angle: 270
        angleVariation: burst.kind === "coins" ? 30 : 80
        magnitude: burst.kind === "coins" ? 1000 : 1100
        magnitudeVariation: 300
    }

    PointDirection {
        id: still
    }

    PointDirection {
        id: gravity

        y: burst.kind === "coins" ? 2600 : 1300
    }
}
