import QtQuick
import Tolvane

// One line of the profile's record: what it counts and the count. A tap on it sounds.
Item {
    id: stat

    property string caption
    property alias value: count
    property bool interactable: true
    signal clicked

    width: parent ? parent.width : 800
    height: 78

    Label {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 200
        horizontalAlignment: Text.AlignLeft
        text: stat.caption
    }
    Label {
        id: count
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 200
        horizontalAlignment: Text.AlignRight
        font: "display"
        size: "heading"
        color: Theme.maroon
        text: "0"
    }
    TouchArea {
        control: stat
        onClicked: if (live) stat.clicked()
    }
}
