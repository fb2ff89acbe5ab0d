import QtQuick
import Tolvane

// One line of a settings list on the kit page: an icon, a name, and a control at the right.
Item {
    id: row

    property string icon
    property string text
    default property alias control: slot.data

    width: parent ? parent.width : 0
    height: 140

    Picture {
        id: glyph

        anchors.verticalCenter: parent.verticalCenter
        width: 90
        height: 90
        source: row.icon
    }
    Label {
        anchors.left: glyph.right
        anchors.leftMargin: Theme.gap
        anchors.right: slot.left
        anchors.verticalCenter: parent.verticalCenter
        text: row.text
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.NoWrap
    }
    Item {
        id: slot

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: childrenRect.height
    }
}
