import QtQuick

// A slanted band of light that sweeps across its parent as `location` runs from 0 to 1: the shimmer that
// invites a tap on a card or the dice at the start of the player's turn. Drawn only while it crosses.
Item {
    id: sweep

    property real location: 0

    anchors.fill: parent
    clip: true
    visible: location > 0 && location < 1

    Rectangle {
        readonly property real band: sweep.width * 0.45
        x: -band * 1.5 + (sweep.width + band * 2) * sweep.location
        y: -sweep.height * 0.25
        width: band
        height: sweep.height * 1.5
        rotation: 18
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.45; color: Qt.rgba(1, 0.97, 0.85, 0.55) }
            GradientStop { position: 0.55; color: Qt.rgba(1, 1, 1, 0.75) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
