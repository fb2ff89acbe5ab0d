import QtQuick
import Tolvane

// A toggle with its name beside it, one of a set of choices on the kit page.
Row {
    id: choice

    property alias text: name.text
    property alias group: toggle.group
    property alias isOn: toggle.isOn

    spacing: 14

    Toggle {
        id: toggle

        width: 130
        height: 80
    }
    Label {
        id: name

        size: "small"
        color: Theme.parchment
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.NoWrap
    }
}
