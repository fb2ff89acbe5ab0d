import QtQuick
import Tolvane

// One ring of lamps on the prize wheel's frame, eight of sixteen places round it: the first ring takes the
// even places, the second the odd ones, so that the two blink in turn.
Item {
    id: ring

    // The place of the ring's first lamp, 0 or 1.
    property int first: 0

    anchors.fill: parent
    Repeater {
        // The places of this ring's lamps, of sixteen round the wheel.
        model: ring.first === 0 ? [0, 2, 4, 6, 8, 10, 12, 14] : [1, 3, 5, 7, 9, 11, 13, 15]

        Item {
            required property int modelData
            readonly property real angle: modelData * Math.PI / 8
            // The wheel is 740 across; the lamps sit on its frame.
            readonly property real centre: 370

            x: centre + 356 * Math.sin(angle) - width / 2
            y: centre - 356 * Math.cos(angle) - height / 2
            width: 72
            height: 72
            // The lamp's glow, then its glass and its hot core.
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Theme.saffronLight
                opacity: 0.45
            }
            Rectangle {
                anchors.centerIn: parent
                width: 40
                height: 40
                radius: 20
                color: Theme.goldLight
                border.color: Theme.saffronDark
                border.width: 4
            }
            Rectangle {
                anchors.centerIn: parent
                width: 16
                height: 16
                radius: 8
                color: Theme.white
            }
        }
    }
}
