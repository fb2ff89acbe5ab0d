import QtQuick
import Tolvane

// A horizontal slider: a lacquer groove filled in saffron up to a gold knob. `moved` reports the player's
// drags; setting `value` from code is silent.
Item {
    id: slider

    property real value: 0
    property real from: 0
    property real to: 1
    property real stepSize: 0
    property bool interactable: true
    readonly property bool live: touch.live
    readonly property real position: to === from ? 0 : Math.max(0, Math.min(1, (value - from) / (to - from)))

    signal moved(real value)

    implicitWidth: 600
    implicitHeight: Theme.touchMinimum

    function valueAt(x) {
        const travel = Math.max(1, width - knob.width);
        const at = Math.max(0, Math.min(1, (x - knob.width / 2) / travel));
        let next = from + at * (to - from);
        if (stepSize > 0)
            next = from + Math.round((next - from) / stepSize) * stepSize;
        return next;
    }

    Rectangle {
        id: groove

        anchors.verticalCenter: parent.verticalCenter
        x: knob.width / 2 - height / 2
        width: parent.width - knob.width + height
        height: 40
        radius: height / 2
        color: Theme.ink
        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: height / 2
            color: slider.live ? Theme.goldDark : Theme.ash
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 9
            radius: height / 2
            color: "#24183F"
        }
        Rectangle {
            x: 9
            y: 9
            height: parent.height - 18
            width: Math.max(height, slider.position * (slider.width - knob.width) + groove.height / 2 - 9)
            radius: height / 2
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: slider.live ? Theme.saffronLight : Theme.ashLight
                }
                GradientStop {
                    position: 1
                    color: slider.live ? Theme.saffronDark : Theme.ash
                }
            }
        }
    }

    Rectangle {
        id: knob

        width: 96
        height: 96
        radius: 48
        anchors.verticalCenter: parent.verticalCenter
        x: slider.position * (slider.width - width)
        color: Theme.ink
        Picture {
            anchors.fill: parent
            anchors.margins: 3
            source: "art/ui/knob"
            color: slider.live ? "white" : Theme.ashLight
        }
        scale: touch.pressed && slider.live ? 1.1 : 1
        Behavior on scale {
            NumberAnimation {
                duration: Theme.quick
            }
        }
    }

    TouchArea {
        id: touch

        control: slider
        function follow(x) {
            if (!live)
                return;
            const next = slider.valueAt(x - grow);
            if (next !== slider.value) {
                slider.value = next;
                slider.moved(next);
            }
        }
        onPressed: mouse => follow(mouse.x)
        onPositionChanged: mouse => follow(mouse.x)
    }
}
