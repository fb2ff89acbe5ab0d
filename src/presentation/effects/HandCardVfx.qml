import QtQuick
import Tolvane
import Tolvane.Engine

// A hand card's face with its slot effects, for a hand slot to carry: the card's emblem bobbing over a
// mandala that spins while the card is picked, a golden border that pulses, and the shine and outline of
// the card's effect. The slot drives it through its `CardInSlotVfx`.
Item {
    id: card
    property string kind: "arrows"
    property bool forBot: false
    implicitWidth: 190
    implicitHeight: 260

    Behaviour {
        kind: "CardInSlotVfx"
        property real glowEndValue: 0.35
        property real glowAnimDuration: 0.8
        property int glowAnimEase: 3  // InOutSine
        property real spinDuration: 6
        property vector3d rotationDirection: Qt.vector3d(0, 0, -1)
        property real yEndPos: 5
        property real shakeDuration: 0.6
    }

    // The glowing border round the card.
    Rectangle {
        id: boundryImage
        anchors.fill: parent
        anchors.margins: -10
        radius: 30
        color: "transparent"
        border.width: 8
        border.color: Theme.goldLight
        opacity: 0.9
    }
    // A bot's card wears a plainer rim, which the slot hides in a bot's hand.
    Rectangle {
        id: boundryImageBot
        anchors.fill: parent
        anchors.margins: -6
        radius: 26
        color: "transparent"
        border.width: 5
        border.color: Theme.gold
        visible: card.forBot
    }

    Effects {
        id: mat
        anchors.fill: parent
        shineColor: Qt.rgba(1, 1, 1, 1)
        outlineColor: Theme.goldLight

        Rectangle {
            anchors.fill: parent
            radius: 22
            gradient: Gradient {
                GradientStop { position: 0; color: "#3A2466" }
                GradientStop { position: 1; color: "#1B1440" }
            }
            border.width: 4
            border.color: Theme.gold
        }
        Picture {
            id: mandalaImage
            width: parent.width * 0.9
            height: width
            anchors.centerIn: parent
            source: "art/ui/mandala"
            opacity: 0.55
        }
        Picture {
            id: cardImage
            width: parent.width * 0.7
            height: width
            anchors.horizontalCenter: parent.horizontalCenter
            y: (parent.height - height) / 2
            source: "art/cards/" + card.kind + "/icon"
        }
    }
}
