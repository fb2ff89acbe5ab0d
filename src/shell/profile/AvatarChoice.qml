import QtQuick
import Tolvane

// One avatar in the editor's grid: a round portrait in a gold ring that acts as one toggle of a group.
Item {
    id: choice

    property bool isOn: false
    property bool interactable: true
    property ToggleGroup group: null
    property string source
    property ToggleGroup _joined: null

    signal toggled(bool isOn)

    width: 200
    height: 200

    onIsOnChanged: {
        if (group && isOn)
            group.switchOthersOff(choice);
        else if (group)
            group.noteOff(choice);
        toggled(isOn);
    }
    Component.onCompleted: {
        _joined = group;
        if (group)
            group.add(choice);
    }
    Component.onDestruction: if (_joined)
        _joined.remove(choice)

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: choice.isOn ? Theme.gold : Theme.goldDark
        border.color: Theme.ink
        border.width: 6
    }
    Picture {
        anchors.fill: parent
        anchors.margins: choice.isOn ? 14 : 20
        source: choice.source
    }
    TouchArea {
        control: choice
        onClicked: if (live)
            choice.isOn = true
    }
}
