import QtQuick
import Tolvane
import Tolvane.Engine

// What the HUD shows of a played card: its `CardAnimationVfx` dissolves the card and lights its outline in
// flight, and the glowing orb the card leaves behind opens, sparkles and closes on the bus's request. The
// orb's own effect is the material the request names (`orb`).
Item {
    id: played
    implicitWidth: 260
    implicitHeight: 260
    readonly property alias orb: orb

    Behaviour { kind: "CardAnimationVfx" }

    Effects {
        id: orb
        anchors.fill: parent
        alpha: 0
        pinchUvAmount: 0.5
        // A soft glow: rings of light, faint at the rim and hot at the heart.
        Repeater {
            model: 6
            Rectangle {
                required property int index
                anchors.centerIn: parent
                width: parent.width * (1 - index * 0.14)
                height: width
                radius: width / 2
                color: index < 3 ? Theme.saffronLight : index < 5 ? Theme.goldLight : "#FFFDF4"
                opacity: 0.12 + index * 0.1
            }
        }
    }
    Burst {
        anchors.fill: parent
        kind: "sparkles"
        count: 24
        Behaviour { kind: "GlowOrbVfx" }
    }
}
