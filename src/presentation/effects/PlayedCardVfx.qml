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
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.8
            height: width
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: "#F7EBCF" }
                GradientStop { position: 0.45; color: Theme.goldLight }
                GradientStop { position: 1; color: "#00F29E1F" }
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
