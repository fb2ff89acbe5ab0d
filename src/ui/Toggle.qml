import QtQuick
import Tolvane

// An on/off switch: a lacquer track with a gold knob that slides across. In a ToggleGroup it acts as one of
// a set of choices.
Item {
    id: toggle

    property bool isOn: false
    property bool interactable: true
    property ToggleGroup group: null
    property string pressSound: Theme.toggleSound
    readonly property bool live: touch.live
    property ToggleGroup _joined: null

    signal toggled(bool isOn)

    implicitWidth: 170
    implicitHeight: 96

    onIsOnChanged: {
        if (group && isOn)
            group.switchOthersOff(toggle);
        else if (group)
            group.noteOff(toggle);
        toggled(isOn);
    }
    onGroupChanged: join()
    Component.onCompleted: join()
    Component.onDestruction: if (_joined)
        _joined.remove(toggle)

    function join() {
        if (_joined)
            _joined.remove(toggle);
        _joined = group;
        if (group)
            group.add(toggle);
    }

    Rectangle {
        id: track

        anchors.fill: parent
        radius: height / 2
        color: Theme.ink
        Rectangle {
            anchors.fill: parent
            anchors.margins: 5
            radius: height / 2
            color: toggle.live ? Theme.gold : Theme.ash
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 11
            radius: height / 2
            border.color: Theme.ink
            border.width: 2
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: !toggle.live ? Theme.ash : toggle.isOn ? "#2F6E26" : "#2A1E4F"
                }
                GradientStop {
                    position: 1
                    color: !toggle.live ? Theme.ashLight : toggle.isOn ? Theme.leafLight : Theme.indigoLight
                }
            }
        }
    }

    Rectangle {
        id: knob

        width: toggle.height - 8
        height: width
        radius: width / 2
        y: 4
        x: toggle.isOn ? toggle.width - width - 4 : 4
        color: Theme.ink
        Behavior on x {
            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.OutBack
            }
        }
        Picture {
            anchors.fill: parent
            anchors.margins: 3
            source: "art/ui/knob"
            color: toggle.live ? "white" : Theme.ashLight
        }
    }

    TouchArea {
        id: touch

        control: toggle
        onClicked: {
            if (!live)
                return;
            Theme.playSound(toggle.pressSound);
            if (toggle.group)
                toggle.group.tap(toggle);
            else
                toggle.isOn = !toggle.isOn;
        }
    }
}
