import QtQuick
import Tolvane

// One line of an open drop-down list.
Rectangle {
    id: option

    required property int index
    required property string modelData
    property bool chosen: false

    signal picked

    height: Theme.touchMinimum
    radius: 12
    color: chosen ? Theme.gold : touch.pressed ? Theme.parchmentDark : "transparent"

    Label {
        anchors.fill: parent
        anchors.leftMargin: 30
        text: option.modelData
        plain: true
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.NoWrap
    }

    MouseArea {
        id: touch

        anchors.fill: parent
        onClicked: option.picked()
    }
}
